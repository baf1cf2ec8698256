; The installer's and uninstaller's own texts in Italian; NSIS brings its standard ones.
; The same names as English.nsh; the buttons named are NSIS's own words for them.
LangString TESSIVO_WELCOME ${LANG_ITALIAN} "Questa procedura installerà Tessivo ${VERSION_TEXT}, una piccola utilità dell'area di notifica che dalla tastiera sposta la finestra in primo piano nelle celle di una griglia 3×3 del suo schermo.$\r$\n$\r$\nTessivo viene installato solo per te, nelle tue cartelle. Non richiede diritti di amministratore, non modifica alcun file di sistema e non richiede il riavvio.$\r$\n$\r$\n$_CLICK"
LangString TESSIVO_LICENSE_TOP ${LANG_ITALIAN} "Tessivo è software libero distribuito con la licenza MIT."
LangString TESSIVO_LICENSE_BOTTOM ${LANG_ITALIAN} "Puoi usare, copiare, modificare e distribuire Tessivo secondo questi termini. Per proseguire, seleziona 'Avanti'."
LangString TESSIVO_STARTUP_SECTION ${LANG_ITALIAN} "Avvia Tessivo all'avvio di Windows"
LangString TESSIVO_RUN ${LANG_ITALIAN} "Esegui Tessivo"
LangString TESSIVO_DOWNGRADE ${LANG_ITALIAN} "È installata una versione più recente di Tessivo ($R2).$\r$\n$\r$\nSostituirla con la versione precedente, Tessivo ${VERSION_TEXT}?"
LangString TESSIVO_REMOVE_SETTINGS_SECTION ${LANG_ITALIAN} "Rimuovi le mie impostazioni"
LangString TESSIVO_REMOVED_SETTINGS_KEPT ${LANG_ITALIAN} "Tessivo è stato rimosso dal computer.$\r$\n$\r$\nLe impostazioni sono state mantenute nel Registro di sistema (HKEY_CURRENT_USER\${SETTINGS_KEY}) per un'installazione successiva. Finché restano lì, anche una copia portatile di Tessivo (dal file ZIP o da Scoop) usa queste impostazioni invece del proprio file ${INI_NAME}. Per rimuoverle, installa di nuovo Tessivo e disinstallalo selezionando 'Rimuovi le mie impostazioni'.$\r$\n$\r$\nSeleziona 'Chiudi' per chiudere questa procedura."
LangString TESSIVO_REMOVED_WITH_SETTINGS ${LANG_ITALIAN} "Tessivo e le sue impostazioni sono stati rimossi dal computer.$\r$\n$\r$\nSeleziona 'Chiudi' per chiudere questa procedura."
