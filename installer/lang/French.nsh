; The installer's and uninstaller's own texts in French; NSIS brings its standard ones.
; The same names as English.nsh; the buttons named are NSIS's own words for them.
LangString TESSIVO_WELCOME ${LANG_FRENCH} "Cet assistant va installer Tessivo ${VERSION_TEXT}, un petit utilitaire de la zone de notification qui déplace au clavier la fenêtre au premier plan dans les cases d'une grille de 3 × 3 de son écran.$\r$\n$\r$\nTessivo est installé pour vous seul, dans vos propres dossiers. Il ne demande aucun droit d'administrateur, ne modifie aucun fichier système et ne nécessite aucun redémarrage.$\r$\n$\r$\n$_CLICK"
LangString TESSIVO_LICENSE_TOP ${LANG_FRENCH} "Tessivo est un logiciel libre distribué sous la licence MIT."
LangString TESSIVO_LICENSE_BOTTOM ${LANG_FRENCH} "Vous pouvez utiliser, copier, modifier et redistribuer Tessivo selon ces conditions. Cliquez sur Suivant pour continuer."
LangString TESSIVO_STARTUP_SECTION ${LANG_FRENCH} "Lancer Tessivo au démarrage de Windows"
LangString TESSIVO_RUN ${LANG_FRENCH} "Lancer Tessivo"
LangString TESSIVO_DOWNGRADE ${LANG_FRENCH} "Une version plus récente de Tessivo ($R2) est installée.$\r$\n$\r$\nLa remplacer par la version plus ancienne, Tessivo ${VERSION_TEXT} ?"
LangString TESSIVO_REMOVE_SETTINGS_SECTION ${LANG_FRENCH} "Supprimer mes paramètres"
LangString TESSIVO_REMOVED_SETTINGS_KEPT ${LANG_FRENCH} "Tessivo a été supprimé de votre ordinateur.$\r$\n$\r$\nVos paramètres ont été conservés dans le Registre (HKEY_CURRENT_USER\${SETTINGS_KEY}) pour une installation ultérieure. Tant qu'ils s'y trouvent, une copie portable de Tessivo (du fichier ZIP ou de Scoop) les utilise aussi, à la place de son propre fichier ${INI_NAME}. Pour les supprimer, réinstallez Tessivo puis désinstallez-le en cochant « Supprimer mes paramètres ».$\r$\n$\r$\nCliquez sur Fermer pour quitter cet assistant."
LangString TESSIVO_REMOVED_WITH_SETTINGS ${LANG_FRENCH} "Tessivo et ses paramètres ont été supprimés de votre ordinateur.$\r$\n$\r$\nCliquez sur Fermer pour quitter cet assistant."
