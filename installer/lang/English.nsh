; The installer's and uninstaller's own texts in English, the language every other
; one falls back to. Each file beside this one has the same names, for its language.
LangString TESSIVO_WELCOME ${LANG_ENGLISH} "Setup will install Tessivo ${VERSION_TEXT}, a small tray utility that moves the window in front to the cells of a 3-by-3 grid of its screen from the keyboard.$\r$\n$\r$\nTessivo is installed for you alone, in your own folders. It needs no administrator rights, changes no system file, and needs no restart.$\r$\n$\r$\n$_CLICK"
LangString TESSIVO_LICENSE_TOP ${LANG_ENGLISH} "Tessivo is free software under the MIT licence."
LangString TESSIVO_LICENSE_BOTTOM ${LANG_ENGLISH} "You may use, copy, change and pass on Tessivo on these terms. Click Next to continue."
LangString TESSIVO_STARTUP_SECTION ${LANG_ENGLISH} "Start Tessivo when Windows starts"
LangString TESSIVO_RUN ${LANG_ENGLISH} "Run Tessivo"
LangString TESSIVO_DOWNGRADE ${LANG_ENGLISH} "A newer Tessivo ($R2) is installed.$\r$\n$\r$\nReplace it with the older Tessivo ${VERSION_TEXT}?"
LangString TESSIVO_REMOVE_SETTINGS_SECTION ${LANG_ENGLISH} "Remove my settings"
LangString TESSIVO_REMOVED_SETTINGS_KEPT ${LANG_ENGLISH} "Tessivo has been removed from your computer.$\r$\n$\r$\nYour settings were kept in the registry (HKEY_CURRENT_USER\${SETTINGS_KEY}) for a later install. While they are there, a portable copy of Tessivo (from the ZIP or Scoop) uses them too, not its own ${INI_NAME}. To remove them, install again and uninstall with $\"Remove my settings$\" ticked.$\r$\n$\r$\nClick Finish to close this wizard."
LangString TESSIVO_REMOVED_WITH_SETTINGS ${LANG_ENGLISH} "Tessivo and its settings have been removed from your computer.$\r$\n$\r$\nClick Finish to close this wizard."
