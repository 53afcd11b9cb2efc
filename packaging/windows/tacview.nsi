; The Windows installer: the programs' folder as scripts/windows.sh stages it for the zip,
; installed for the current user alone, without administrator rights.
;
; makensis -DVERSION=1.0.0 -DFILES=files.nsh -DICON=tacview.ico -DOUTFILE=setup.exe tacview.nsi
;
; FILES is written by the script from the staged folder: the macros InstallFiles, which puts
; each file in place, and UninstallFiles, which removes those files and then their folders
; while empty, so that whatever else the user keeps there stays.

; The programs are for x86-64 Windows, and so is the installer.
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "${FILES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\tacview"
!define CLASSES "Software\Classes"
; The editor's type of tactics files; the viewer takes no file to open.
!define PROGID "tacedit.tactics"

Name "tacview ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\tacview"
BrandingText "tacview ${VERSION}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\tacview.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start tacview"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "tacview"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "tacview ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (c) 2026 the tacview developers"

Section "tacview"
    SetShellVarContext current
    !insertmacro InstallFiles
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\tacview.lnk" "$INSTDIR\tacview.exe" "" "" 0 SW_SHOWNORMAL "" \
        "See where a team's players stand for each ball area of a tactics file"
    CreateShortcut "$SMPROGRAMS\tacedit.lnk" "$INSTDIR\tacedit.exe" "" "" 0 SW_SHOWNORMAL "" \
        "Place a team's players for each ball area and save the tactics file"

    ; Tactics files open in the editor. Another program's claim on .tac is left as it is: the
    ; editor is then offered under Open with.
    WriteRegStr HKCU "${CLASSES}\${PROGID}" "" "Football tactics file"
    WriteRegStr HKCU "${CLASSES}\${PROGID}\DefaultIcon" "" "$INSTDIR\tacedit.exe,0"
    WriteRegStr HKCU "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\tacedit.exe" "%1"'
    ReadRegStr $0 HKCU "${CLASSES}\.tac" ""
    ${If} $0 == ""
        WriteRegStr HKCU "${CLASSES}\.tac" "" "${PROGID}"
    ${EndIf}
    WriteRegStr HKCU "${CLASSES}\.tac\OpenWithProgids" "${PROGID}" ""
    WriteRegStr HKCU "${CLASSES}\Applications\tacedit.exe\shell\open\command" "" \
        '"$INSTDIR\tacedit.exe" "%1"'
    WriteRegStr HKCU "${CLASSES}\Applications\tacedit.exe\SupportedTypes" ".tac" ""

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "tacview"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "the tacview developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\uninstall.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "https://github.com/tacview/tacview"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}

    ; SHCNE_ASSOCCHANGED: Explorer shows the new association at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\tacview.lnk"
    Delete "$SMPROGRAMS\tacedit.lnk"

    DeleteRegValue HKCU "${CLASSES}\.tac\OpenWithProgids" "${PROGID}"
    DeleteRegKey /ifempty HKCU "${CLASSES}\.tac\OpenWithProgids"
    ReadRegStr $0 HKCU "${CLASSES}\.tac" ""
    ${If} $0 == "${PROGID}"
        DeleteRegValue HKCU "${CLASSES}\.tac" ""
    ${EndIf}
    DeleteRegKey /ifempty HKCU "${CLASSES}\.tac"
    DeleteRegKey HKCU "${CLASSES}\${PROGID}"
    DeleteRegKey HKCU "${CLASSES}\Applications\tacedit.exe"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"

    !insertmacro UninstallFiles
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
