; The Windows installer of Vela Nestpose: a 64-bit NSIS installer that installs for the current
; user only, without administrator rights. tools/package-windows builds it with makensis through
; make-installer beside it, with these definitions:
;   VERSION        the product version, e.g. 1.0 or 1.2.3, from the build's project(VERSION)
;   VERSION_QUAD   the same in the four numbers Windows' version information wants, e.g. 1.2.3.0
;   INSTALL_NSH    generated: the File commands for every file of the program folder
;   UNINSTALL_NSH  generated: the Delete and RMDir commands that take them away again
;   ICON           the program's .ico
;   LICENSE_FILE   the licence shown before installing
;   WELCOME_BITMAP the 164 x 314 picture beside the first and the last page
;   OUT_FILE       where the installer goes
; Its languages and its own texts in each are in languages.nsh beside it.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; The installed files get the time of their install, not the time they were built: an installer
; built again from the same commit is the same bytes (tools/check-reproducible).
SetDateSave off
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define PRODUCT "Vela Nestpose"
!define PUBLISHER "Orivane Softwares"
!define EXE "VelaFreeNestpose.exe"
; The "Apps & features" entry of the current user, which the uninstaller removes again. (The
; program's own settings live under another key, HKCU\Software\VelaFreeNestpose, which the
; uninstall leaves alone.)
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VelaNestpose"
!define UNINSTALLER "Uninstall Vela Nestpose.exe"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT}"
OutFile "${OUT_FILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 the Vela Nestpose developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WELCOME_BITMAP}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_FINISHPAGE_RUN_TEXT "$(RunText)"

; For the current user alone: no system files to replace, no restart.
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!include /CHARSET=UTF8 "${__FILEDIR__}/languages.nsh"

Function .onInit
    SetShellVarContext current
    !insertmacro TRADITIONAL_CHINESE_IN_ENGLISH
FunctionEnd

Function un.onInit
    SetShellVarContext current
    !insertmacro TRADITIONAL_CHINESE_IN_ENGLISH
FunctionEnd

Section "Install"
    ; An earlier install goes first, by its own uninstaller, wherever it was put: what it
    ; installed is gone before the new files arrive. "_?=" runs it in place, so that it has
    ; finished when ExecWait returns; it cannot delete itself that way, so that is done here.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\${UNINSTALLER}"
        DetailPrint "Removing the earlier install in $0"
        ExecWait '"$0\${UNINSTALLER}" /S _?=$0'
        Delete "$0\${UNINSTALLER}"
        RMDir "$0"
    ${EndIf}

    SetOverwrite on
    !include "${INSTALL_NSH}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0 \
        SW_SHOWNORMAL "" "$(ShortcutDescription)"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
    IntFmt $1 "0x%08X" $1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $1
SectionEnd

Section "Uninstall"
    ; Only what the installer put there: a folder the user chose, and anything the user added
    ; to it, stay. The settings under HKCU\Software\VelaFreeNestpose are the user's and stay too.
    !include "${UNINSTALL_NSH}"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    Delete "${SHORTCUT}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
