; The installer's and uninstaller's own texts in Simplified Chinese; NSIS brings its standard ones.
; The same names as English.nsh; the buttons named are NSIS's own words for them.
LangString TESSIVO_WELCOME ${LANG_SIMPCHINESE} "安装程序将安装 Tessivo ${VERSION_TEXT}。这是一个位于通知区域的小工具，可通过键盘将前台窗口移到其屏幕 3×3 网格的单元格中。$\r$\n$\r$\nTessivo 只为你一人安装在你自己的文件夹中。它不需要管理员权限，不更改任何系统文件，也不需要重新启动。$\r$\n$\r$\n$_CLICK"
LangString TESSIVO_LICENSE_TOP ${LANG_SIMPCHINESE} "Tessivo 是采用 MIT 许可证的自由软件。"
LangString TESSIVO_LICENSE_BOTTOM ${LANG_SIMPCHINESE} "你可以按照这些条款使用、复制、修改和分发 Tessivo。单击“下一步”继续。"
LangString TESSIVO_STARTUP_SECTION ${LANG_SIMPCHINESE} "Windows 启动时启动 Tessivo"
LangString TESSIVO_RUN ${LANG_SIMPCHINESE} "运行 Tessivo"
LangString TESSIVO_DOWNGRADE ${LANG_SIMPCHINESE} "已安装较新的 Tessivo ($R2)。$\r$\n$\r$\n是否用较旧的 Tessivo ${VERSION_TEXT} 替换它？"
LangString TESSIVO_REMOVE_SETTINGS_SECTION ${LANG_SIMPCHINESE} "删除我的设置"
LangString TESSIVO_REMOVED_SETTINGS_KEPT ${LANG_SIMPCHINESE} "Tessivo 已从你的计算机中删除。$\r$\n$\r$\n你的设置保留在注册表 (HKEY_CURRENT_USER\${SETTINGS_KEY}) 中，供以后安装时使用。只要设置还在，Tessivo 的便携版 (来自 ZIP 或 Scoop) 也会使用这些设置，而不是它自己的 ${INI_NAME}。若要删除设置，请重新安装，然后在卸载时勾选“删除我的设置”。$\r$\n$\r$\n单击“完成”关闭此向导。"
LangString TESSIVO_REMOVED_WITH_SETTINGS ${LANG_SIMPCHINESE} "Tessivo 及其设置已从你的计算机中删除。$\r$\n$\r$\n单击“完成”关闭此向导。"
