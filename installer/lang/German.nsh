; The installer's and uninstaller's own texts in German; NSIS brings its standard ones.
; The same names as English.nsh; the buttons named are NSIS's own words for them.
LangString TESSIVO_WELCOME ${LANG_GERMAN} "Dieser Assistent installiert Tessivo ${VERSION_TEXT}, ein kleines Programm im Infobereich, das das Fenster im Vordergrund mit der Tastatur in die Felder eines 3×3-Rasters seines Bildschirms verschiebt.$\r$\n$\r$\nTessivo wird nur für Sie installiert, in Ihren eigenen Ordnern. Es braucht keine Administratorrechte, ändert keine Systemdatei und erfordert keinen Neustart.$\r$\n$\r$\n$_CLICK"
LangString TESSIVO_LICENSE_TOP ${LANG_GERMAN} "Tessivo ist freie Software unter der MIT-Lizenz."
LangString TESSIVO_LICENSE_BOTTOM ${LANG_GERMAN} "Sie dürfen Tessivo unter diesen Bedingungen verwenden, kopieren, ändern und weitergeben. Klicken Sie auf Weiter, um fortzufahren."
LangString TESSIVO_STARTUP_SECTION ${LANG_GERMAN} "Tessivo beim Start von Windows starten"
LangString TESSIVO_RUN ${LANG_GERMAN} "Tessivo ausführen"
LangString TESSIVO_DOWNGRADE ${LANG_GERMAN} "Ein neueres Tessivo ($R2) ist installiert.$\r$\n$\r$\nSoll es durch das ältere Tessivo ${VERSION_TEXT} ersetzt werden?"
LangString TESSIVO_REMOVE_SETTINGS_SECTION ${LANG_GERMAN} "Meine Einstellungen entfernen"
LangString TESSIVO_REMOVED_SETTINGS_KEPT ${LANG_GERMAN} "Tessivo wurde von Ihrem Computer entfernt.$\r$\n$\r$\nIhre Einstellungen bleiben für eine spätere Installation in der Registrierung (HKEY_CURRENT_USER\${SETTINGS_KEY}). Solange sie dort sind, verwendet auch eine portable Kopie von Tessivo (aus dem ZIP-Archiv oder von Scoop) diese Einstellungen und nicht ihre eigene ${INI_NAME}. Um sie zu entfernen, installieren Sie Tessivo erneut und deinstallieren es mit aktiviertem Kontrollkästchen „Meine Einstellungen entfernen“.$\r$\n$\r$\nKlicken Sie auf Fertigstellen, um den Assistenten zu schließen."
LangString TESSIVO_REMOVED_WITH_SETTINGS ${LANG_GERMAN} "Tessivo und seine Einstellungen wurden von Ihrem Computer entfernt.$\r$\n$\r$\nKlicken Sie auf Fertigstellen, um den Assistenten zu schließen."
