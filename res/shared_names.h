/* The names the program and the installer must agree on: a change on one
   side alone would silently break finding, replacing and closing copies,
   the quiet start at logon, or the settings. The build writes the
   installer's defines from these lines (scripts/installer-names.py), so
   keep each on one line, in this form: #define TESSIVO_NAME "text", where
   the text is string literals and TESSIVO_PUBLISHER (version.h, which a
   user of such a name includes). */
#ifndef TESSIVO_SHARED_NAMES_H
#define TESSIVO_SHARED_NAMES_H

/* The About box's caption, by which a new start and the installer find the copies running. */
#define TESSIVO_ABOUT_CAPTION "About Tessivo"
/* The argument of a start at logon: the Startup shortcut's, which shows no balloon. */
#define TESSIVO_LOGON_ARGUMENT "logon"
/* The shortcuts' file name, in the Startup folder and the Start menu. */
#define TESSIVO_SHORTCUT_NAME "Tessivo.lnk"
/* The settings key below HKEY_CURRENT_USER. */
#define TESSIVO_SETTINGS_KEY "Software\\" TESSIVO_PUBLISHER "\\Tessivo"
/* A portable copy's settings file, and its section. */
#define TESSIVO_INI_NAME "Tessivo.ini"
#define TESSIVO_INI_SECTION "Tessivo"

#endif
