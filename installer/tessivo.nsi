; The per-user installer: no administrator rights, everything under the
; user's own folders and registry. Built by CMake (target "installer") with
; makensis -DVERSION_TEXT=... -DVERSION_NUMBER=... -DOUTFILE=... -DEXE=... -DREADME=... -DICON=... -DWIZARD=...
;          -DSETTINGS=... (the list of settings, written by the build from the program's)
;          -DNAMES=... (the names shared with the program, written by the build from its list)
;          -DPUBLISHER=... -DPRODUCT_CODE=... (the uninstall key's name)
;          -DVERSION=... (as the files are named) -DDISPLAY_VERSION=... (the Apps list's, as winget sorts it)
;          -DVERSION_ORDER=... (dotted numbers that sort releases) -DDOWNGRADE_EXIT_CODE=...
;          -DLICENSE=... -DCOPYRIGHT=... -DHOMEPAGE=... -DSUPPORT_URL=...
; The installer stores each file's time: CMake hands it copies that carry
; the commit's time, so two builds of one commit are the same bytes.
;
; Silent use: setup.exe /S [/STARTUP | /NOSTARTUP] [/D=folder]   (/D last, unquoted)
;             An upgrade goes to the installed copy's folder unless /D= says otherwise, and
;             keeps a Startup shortcut that starts it unless /NOSTARTUP. Over a newer copy
;             it asks first; silently it refuses and exits with DOWNGRADE_EXIT_CODE.
;             uninstall.exe /S [/REMOVESETTINGS]
; The pages speak the user's language where installer/lang/ has it (English
; otherwise): NSIS's standard texts, and Tessivo's own from lang/LANGUAGE.nsh.
Unicode true
Target amd64-unicode
; A text one language lacks (a LangString missing from its file) stops the
; build instead of showing nothing.
!pragma warning error all
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"
!include "WordFunc.nsh"
!include "${SETTINGS}"
!include "${NAMES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT_CODE}"

Name "Tessivo"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tessivo"
; An upgrade goes where the installed copy lives (an explicit /D= still
; wins), so that one copy stays, with its Apps-list entry and its shortcuts.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
; Sharp at every scale: the system does not stretch the wizard's pages.
ManifestDPIAware true
BrandingText "Tessivo ${VERSION_TEXT}"
VIProductVersion "${VERSION_NUMBER}"
VIAddVersionKey "ProductName" "Tessivo"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "Tessivo setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${COPYRIGHT}"

Var WasRunning
Var IsUpgrade
Var SettingsKeyEmpty
Var UnFinishText

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WIZARD}"
!define MUI_COMPONENTSPAGE_NODESC
; Not the stock text: nothing else need be closed, no system file changes,
; and no restart follows.
!define MUI_WELCOMEPAGE_TEXT "$(TESSIVO_WELCOME)"
!insertmacro MUI_PAGE_WELCOME
; The licence grants rights and asks nothing of a user: Next, not "I Agree".
!define MUI_LICENSEPAGE_TEXT_TOP "$(TESSIVO_LICENSE_TOP)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(TESSIVO_LICENSE_BOTTOM)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(TESSIVO_RUN)"
!define MUI_FINISHPAGE_RUN_FUNCTION RunTessivo
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishShow
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.ComponentsShow
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
; Says where kept settings are, and that a portable copy then uses them.
!define MUI_FINISHPAGE_TEXT "$UnFinishText"
!insertmacro MUI_UNPAGE_FINISH
; English first: the language of a user whose language is none of these.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "SimpChinese"
!include "${__FILEDIR__}/lang/English.nsh"
!include "${__FILEDIR__}/lang/German.nsh"
!include "${__FILEDIR__}/lang/French.nsh"
!include "${__FILEDIR__}/lang/Italian.nsh"
!include "${__FILEDIR__}/lang/Japanese.nsh"
!include "${__FILEDIR__}/lang/SimpChinese.nsh"

; Starts the installed program in its folder, as the shortcuts do.
!macro StartTessivo
    SetOutPath "$INSTDIR"
    Exec '"$INSTDIR\tessivo.exe"'
!macroend

; $0 becomes 1 where the Startup folder's Tessivo.lnk starts this folder's
; tessivo.exe, else 0: a shortcut that starts another copy (a portable one,
; Scoop's) is that copy's, and is left alone.
!macro StartupShortcutCheck UN
Function ${UN}StartupShortcutStartsThisCopy
    Push $1
    Push $2
    Push $3
    Push $4
    StrCpy $0 0
    ${If} ${FileExists} "$SMSTARTUP\${SHORTCUT_NAME}"
        ; CLSID_ShellLink, IID_IShellLinkW; IPersistFile::Load is method 5,
        ; IShellLinkW::GetPath method 3 (SLGP_RAWPATH 4).
        System::Call "ole32::CoCreateInstance(g '{00021401-0000-0000-C000-000000000046}', p 0, i 1, g '{000214F9-0000-0000-C000-000000000046}', *p .r1) i .r4"
        ${If} $4 = 0
            System::Call "$1->0(g '{0000010B-0000-0000-C000-000000000046}', *p .r2) i .r4"
            ${If} $4 = 0
                System::Call "$2->5(w '$SMSTARTUP\${SHORTCUT_NAME}', i 0) i .r4"
                ${If} $4 = 0
                    System::Call "$1->3(w .r3, i ${NSIS_MAX_STRLEN}, p 0, i 4) i .r4"
                    ${If} $4 = 0
                    ${AndIf} $3 == "$INSTDIR\tessivo.exe"
                        StrCpy $0 1
                    ${EndIf}
                ${EndIf}
                System::Call "$2->2()"
            ${EndIf}
            System::Call "$1->2()"
        ${EndIf}
    ${EndIf}
    Pop $4
    Pop $3
    Pop $2
    Pop $1
FunctionEnd
!macroend
!insertmacro StartupShortcutCheck ""
!insertmacro StartupShortcutCheck "un."

; A stored number as the program reads it, written back as the program
; writes it ("%d"): leading blanks, one sign, digits up to the first other
; character, saturated to the signed 32-bit range; no digits is 0. Only the
; first 255 characters count, as for the program. Text in and out on the stack.
Function SettingNumber
    Exch $1
    Push $2
    Push $3
    Push $4
    Push $5
    Push $6
    Push $7
    Push $8
    StrCpy $1 $1 255
    StrCpy $2 0
    ${Do}
        StrCpy $3 $1 1 $2
        ${If} $3 == " "
        ${OrIf} $3 == "$\t"
        ${OrIf} $3 == "$\r"
        ${OrIf} $3 == "$\n"
            IntOp $2 $2 + 1
        ${Else}
            ${Break}
        ${EndIf}
    ${Loop}
    StrCpy $4 ""
    ${If} $3 == "-"
        StrCpy $4 "-"
        IntOp $2 $2 + 1
    ${ElseIf} $3 == "+"
        IntOp $2 $2 + 1
    ${EndIf}
    StrCpy $5 0  ; the magnitude, never past 2147483647
    StrCpy $6 0  ; saturated
    ${Do}
        StrCpy $3 $1 1 $2
        StrCpy $7 0
        ${Do}
            StrCpy $8 "0123456789" 1 $7
            ${If} $8 == ""
                StrCpy $7 -1
                ${Break}
            ${EndIf}
            ${If} $8 == $3
                ${Break}
            ${EndIf}
            IntOp $7 $7 + 1
        ${Loop}
        ${If} $7 < 0
            ${Break}
        ${EndIf}
        ${If} $6 = 0
            ${If} $5 > 214748364
                StrCpy $6 1
            ${ElseIf} $5 = 214748364
                ${If} $7 > 7
                    StrCpy $6 1
                ${Else}
                    IntOp $5 $5 * 10
                    IntOp $5 $5 + $7
                ${EndIf}
            ${Else}
                IntOp $5 $5 * 10
                IntOp $5 $5 + $7
            ${EndIf}
        ${EndIf}
        IntOp $2 $2 + 1
    ${Loop}
    ${If} $6 = 1
        ${If} $4 == "-"
            StrCpy $1 "-2147483648"
        ${Else}
            StrCpy $1 "2147483647"
        ${EndIf}
    ${ElseIf} $5 = 0
        StrCpy $1 "0"
    ${Else}
        StrCpy $1 "$4$5"
    ${EndIf}
    Pop $8
    Pop $7
    Pop $6
    Pop $5
    Pop $4
    Pop $3
    Pop $2
    Exch $1
FunctionEnd

; $2 becomes TAG where $1 is it in any case.
!macro MatchLanguageTag TAG
    ${If} $1 == "${TAG}"
        StrCpy $2 "${TAG}"
    ${EndIf}
!macroend

; $1 becomes the text of a Tessivo.ini's value as the program would load and
; save it: its rule checked, so that nothing the program would refuse (a hot
; key without a modifier, say) reaches the registry.
!macro CheckSetting KIND DEFAULT RULE
    !if "${KIND}" == "Text"
        !if "${RULE}" == "LanguageTag"
            ; One of the program's languages, spelt as its table spells it
            ; (LogicLib's == ignores case, as the program does); else empty.
            StrCpy $2 ""
            !insertmacro TessivoLanguageTags MatchLanguageTag
            StrCpy $1 $2
        !else if "${RULE}" == "ProgramList"
            ; The program cleans a list's names as it reads them; a text too
            ; long for it reads as the default there, and so it does here.
            StrLen $2 $1
            ${If} $2 > ${SETTING_TEXT_MAX}
                StrCpy $1 "${DEFAULT}"
            ${EndIf}
        !else
            !error "no installer check for the rule ${RULE}"
        !endif
    !else if "${KIND}" == "Flag"
        ${If} $1 S== "True"
            StrCpy $1 "True"
        ${Else}
            StrCpy $1 "False"
        ${EndIf}
    !else
        Push $1
        Call SettingNumber
        Pop $1
        !if "${RULE}" == "HoldsModifier"
            IntOp $2 $1 & ${SETTING_MODIFIER_BITS}  ; Alt, Ctrl, Windows, and nothing else
            ${If} $2 = 0
                StrCpy $1 "${DEFAULT}"
            ${Else}
                StrCpy $1 $2
            ${EndIf}
        !else if "${RULE}" == "ColorIndex"
            ${If} $1 < 0
            ${OrIf} $1 > 2
                StrCpy $1 "${DEFAULT}"
            ${EndIf}
        !else if "${RULE}" == "OnOff"
            ${If} $1 < 0
            ${OrIf} $1 > 1
                StrCpy $1 "${DEFAULT}"
            ${EndIf}
        !else if "${RULE}" != "AnyNumber"
            !error "no installer check for the rule ${RULE}"
        !endif
    !endif
!macroend

; One setting at the default, or at the checked value of a Tessivo.ini found
; in the install folder. The original settings are written only into a key
; that holds nothing yet; one that came later is added where it is missing
; and never changed where it exists.
!macro InstallSetting NAME KIND DEFAULT RULE IN_OLDER_KEYS
    !if "${IN_OLDER_KEYS}" == "MayBeMissing"
        ClearErrors
        ReadRegStr $0 HKCU "${SETTINGS_KEY}" "${NAME}"
        ${If} ${Errors}
    !else
        ${If} $SettingsKeyEmpty == 1
    !endif
        ClearErrors
        ReadINIStr $1 "$INSTDIR\${INI_NAME}" "${INI_SECTION}" "${NAME}"
        ${If} ${Errors}
            StrCpy $1 "${DEFAULT}"
        ${Else}
            !insertmacro CheckSetting "${KIND}" "${DEFAULT}" "${RULE}"
        ${EndIf}
        WriteRegStr HKCU "${SETTINGS_KEY}" "${NAME}" $1
    ${EndIf}
!macroend

Section "Tessivo" SecProgram
    SectionIn RO
    ; A running copy lets go of its keys and its file first: the new
    ; program's "x" closes it and returns once it is gone.
    StrCpy $WasRunning 0
    StrCpy $IsUpgrade 0
    ${If} ${FileExists} "$INSTDIR\tessivo.exe"
        StrCpy $IsUpgrade 1
    ${EndIf}
    FindWindow $0 "#32770" "${ABOUT_CAPTION}"
    ${If} $0 <> 0
        StrCpy $WasRunning 1
    ${EndIf}
    InitPluginsDir
    File "/oname=$PLUGINSDIR\tessivo.exe" "${EXE}"
    ExecWait '"$PLUGINSDIR\tessivo.exe" x'

    SetOutPath "$INSTDIR"
    File "${EXE}"
    File "${README}"
    File "${LICENSE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\${SHORTCUT_NAME}" "$INSTDIR\tessivo.exe"

    ClearErrors
    EnumRegValue $0 HKCU "${SETTINGS_KEY}" 0
    StrCpy $SettingsKeyEmpty 0
    ${If} ${Errors}
        StrCpy $SettingsKeyEmpty 1
    ${EndIf}
    !insertmacro TessivoSettings InstallSetting

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tessivo"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${DISPLAY_VERSION}"
    ; What a later installer compares its own version with.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "VersionOrder" "${VERSION_ORDER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "${SUPPORT_URL}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tessivo.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "$(TESSIVO_STARTUP_SECTION)" SecStartup
    SetOutPath "$INSTDIR"
    ; "logon": a start that shows no balloon; the user did not ask for it.
    CreateShortCut "$SMSTARTUP\${SHORTCUT_NAME}" "$INSTDIR\tessivo.exe" "${LOGON_ARGUMENT}"
SectionEnd

; Unticked on an upgrade, the box removes the shortcut it showed.
Section "-nostartup"
    ${IfNot} ${SectionIsSelected} ${SecStartup}
    ${AndIf} $IsUpgrade == 1
        Call StartupShortcutStartsThisCopy
        ${If} $0 == 1
            Delete "$SMSTARTUP\${SHORTCUT_NAME}"
        ${EndIf}
    ${EndIf}
SectionEnd

Section "-restart"
    ${If} $WasRunning == 1
        !insertmacro StartTessivo
    ${EndIf}
SectionEnd

Function .onInit
    ; An older installer over a newer copy: asked, the user decides;
    ; silently (a script, a package manager) it refuses, with an exit code
    ; that says why.
    ReadRegStr $R0 HKCU "${UNINSTALL_KEY}" "VersionOrder"
    ${If} $R0 != ""
        ${VersionCompare} "$R0" "${VERSION_ORDER}" $R1
        ${If} $R1 == 1
            SetErrorLevel ${DOWNGRADE_EXIT_CODE}
            ${If} ${Silent}
                Quit
            ${EndIf}
            ReadRegStr $R2 HKCU "${UNINSTALL_KEY}" "DisplayVersion"
            MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "$(TESSIVO_DOWNGRADE)" IDYES downgrade
            Quit
        downgrade:
            SetErrorLevel 0
        ${EndIf}
    ${EndIf}
    ; An upgrade shows the box as the Startup folder has it for this copy.
    ${If} ${FileExists} "$INSTDIR\tessivo.exe"
        Call StartupShortcutStartsThisCopy
        ${If} $0 == 1
            !insertmacro SelectSection ${SecStartup}
        ${EndIf}
    ${EndIf}
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/STARTUP" $R1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${SecStartup}
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/NOSTARTUP" $R1
    ${IfNot} ${Errors}
        !insertmacro UnselectSection ${SecStartup}
    ${EndIf}
FunctionEnd

; A first install starts it with its Settings open, which show the keys.
; On an upgrade the box is not offered: a copy that was running has been
; started again already, and one that was not stays so.
Function RunTessivo
    ${If} $IsUpgrade != 1
        SetOutPath "$INSTDIR"
        Exec '"$INSTDIR\tessivo.exe" c'
    ${EndIf}
FunctionEnd

Function FinishShow
    ${If} $IsUpgrade == 1
        SendMessage $mui.FinishPage.Run ${BM_SETCHECK} ${BST_UNCHECKED} 0
        ShowWindow $mui.FinishPage.Run ${SW_HIDE}
    ${EndIf}
FunctionEnd

; Removing frees space; "Space required: 0.0 KB" says nothing.
Function un.ComponentsShow
    ShowWindow $mui.ComponentsPage.SpaceRequired ${SW_HIDE}
FunctionEnd

; A program that has just ended, or the uninstaller that started this copy
; of itself, may hold its file a moment longer: try for up to five seconds.
!macro DeleteSoon FILE
    StrCpy $9 0
    ${Do}
        Delete "${FILE}"
        ${IfNot} ${FileExists} "${FILE}"
            ${Break}
        ${EndIf}
        Sleep 200
        IntOp $9 $9 + 1
    ${LoopUntil} $9 >= 25
!macroend

; The folder goes once it is empty. A file deleted a moment ago may still be
; held open by whoever had it, and keeps the folder until it is closed
; although no listing shows it: then try for up to five seconds. A folder
; that lists files (the user's) stays at once.
!macro RemoveFolderSoon
    StrCpy $9 0
    ${Do}
        RMDir "$INSTDIR"
        ${IfNot} ${FileExists} "$INSTDIR\*.*"
            ${Break}
        ${EndIf}
        StrCpy $6 0
        FindFirst $7 $8 "$INSTDIR\*.*"
        ${DoWhile} $8 != ""
            ${If} $8 != "."
            ${AndIf} $8 != ".."
                StrCpy $6 1
            ${EndIf}
            FindNext $7 $8
        ${Loop}
        FindClose $7
        ${If} $6 == 1
            ${Break}
        ${EndIf}
        Sleep 200
        IntOp $9 $9 + 1
    ${LoopUntil} $9 >= 25
!macroend

Section "un.Tessivo" UnSecProgram
    SectionIn RO
    ${If} ${FileExists} "$INSTDIR\tessivo.exe"
        ExecWait '"$INSTDIR\tessivo.exe" x'
        ; The task that starts this copy as administrator at logon, where
        ; one does (and its shortcut): the program knows the task's name
        ; and what it starts.
        ExecWait '"$INSTDIR\tessivo.exe" ${REMOVE_STARTUP_ARGUMENT}'
    ${EndIf}
    !insertmacro DeleteSoon "$INSTDIR\tessivo.exe"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\LICENSE.txt"
    !insertmacro DeleteSoon "$INSTDIR\uninstall.exe"
    Delete "$SMPROGRAMS\${SHORTCUT_NAME}"
    ; Only this copy's: another copy's shortcut still starts that copy.
    Call un.StartupShortcutStartsThisCopy
    ${If} $0 == 1
        Delete "$SMSTARTUP\${SHORTCUT_NAME}"
    ${EndIf}
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    !insertmacro RemoveFolderSoon
    StrCpy $UnFinishText "$(TESSIVO_REMOVED_SETTINGS_KEPT)"
SectionEnd

Section /o "un.$(TESSIVO_REMOVE_SETTINGS_SECTION)" UnSecSettings
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    DeleteRegKey /ifempty HKCU "Software\${PUBLISHER}"
    Delete "$INSTDIR\${INI_NAME}"
    RMDir "$INSTDIR"
    StrCpy $UnFinishText "$(TESSIVO_REMOVED_WITH_SETTINGS)"
SectionEnd

Function un.onInit
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/REMOVESETTINGS" $R1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${UnSecSettings}
    ${EndIf}
FunctionEnd
