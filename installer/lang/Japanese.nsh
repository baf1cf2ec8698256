; The installer's and uninstaller's own texts in Japanese; NSIS brings its standard ones.
; The same names as English.nsh; the buttons named are NSIS's own words for them.
LangString TESSIVO_WELCOME ${LANG_JAPANESE} "Tessivo ${VERSION_TEXT} をインストールします。Tessivo は通知領域に常駐する小さなユーティリティで、前面にあるウィンドウをキーボードから画面の 3×3 のグリッドのマスに移動します。$\r$\n$\r$\nTessivo はあなた専用に、あなた自身のフォルダーにインストールされます。管理者権限は不要で、システム ファイルを変更せず、再起動も必要ありません。$\r$\n$\r$\n$_CLICK"
LangString TESSIVO_LICENSE_TOP ${LANG_JAPANESE} "Tessivo は MIT ライセンスのフリー ソフトウェアです。"
LangString TESSIVO_LICENSE_BOTTOM ${LANG_JAPANESE} "これらの条件に従って、Tessivo を使用、複製、変更、再配布できます。「次へ」をクリックして続行してください。"
LangString TESSIVO_STARTUP_SECTION ${LANG_JAPANESE} "Windows の起動時に Tessivo を起動する"
LangString TESSIVO_RUN ${LANG_JAPANESE} "Tessivo を実行する"
LangString TESSIVO_DOWNGRADE ${LANG_JAPANESE} "より新しい Tessivo ($R2) がインストールされています。$\r$\n$\r$\n古い Tessivo ${VERSION_TEXT} で置き換えますか？"
LangString TESSIVO_REMOVE_SETTINGS_SECTION ${LANG_JAPANESE} "設定を削除する"
LangString TESSIVO_REMOVED_SETTINGS_KEPT ${LANG_JAPANESE} "Tessivo はこのコンピューターから削除されました。$\r$\n$\r$\n設定は、後でインストールするときのためにレジストリ (HKEY_CURRENT_USER\${SETTINGS_KEY}) に残してあります。設定が残っている間は、Tessivo のポータブル版 (ZIP または Scoop から入手したもの) も、自身の ${INI_NAME} ではなくこの設定を使います。設定を削除するには、もう一度インストールしてから、「設定を削除する」をオンにしてアンインストールしてください。$\r$\n$\r$\n「完了」をクリックしてウィザードを閉じます。"
LangString TESSIVO_REMOVED_WITH_SETTINGS ${LANG_JAPANESE} "Tessivo とその設定はこのコンピューターから削除されました。$\r$\n$\r$\n「完了」をクリックしてウィザードを閉じます。"
