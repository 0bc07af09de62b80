; The Windows installer: zorvalin-<version>-setup.exe. scripts/package-windows gives it the
; folder to install (ZORVALIN_FILES), the version and the output file.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "x64.nsh"

!define PRODUCT "Zorvalin"
!define PRODUCT_CHINESE "Zorvalin 诉讼费用计算器"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvalin"

Name "${PRODUCT_CHINESE}"
OutFile "${ZORVALIN_OUTPUT}"
InstallDir "$PROGRAMFILES64\Zorvalin"
InstallDirRegKey HKLM "Software\Zorvalin" "InstallDir"
BrandingText "${PRODUCT} ${ZORVALIN_VERSION}"

VIProductVersion "${ZORVALIN_VERSION}.0.0"
VIAddVersionKey /LANG=2052 "ProductName" "${PRODUCT_CHINESE}"
VIAddVersionKey /LANG=2052 "FileDescription" "${PRODUCT_CHINESE} 安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${ZORVALIN_VERSION}"
VIAddVersionKey /LANG=2052 "ProductVersion" "${ZORVALIN_VERSION}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "© 2026 The Zorvalin project"

!define MUI_ICON "${ZORVALIN_ICON}"
!define MUI_UNICON "${ZORVALIN_ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\zorvalin.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "本程序需要64位的 Windows 10 或更新版本。"
    Abort
  ${EndIf}
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Zorvalin"
  SetOutPath "$INSTDIR"
  File /r "${ZORVALIN_FILES}/*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The machine's base amounts: the key with the defaults where it is missing; amounts already
  ; stored (by this program or the older one) are never changed.
  nsExec::ExecToLog '"$INSTDIR\zorvalin-cli.exe" bases --init'
  Pop $0
  ${If} $0 != 0
    DetailPrint "未能建立本机的收费基数设置（zorvalin-cli bases --init 返回 $0），首次启动时将使用默认基数。"
  ${EndIf}

  CreateDirectory "$SMPROGRAMS\Zorvalin"
  CreateShortcut "$SMPROGRAMS\Zorvalin\诉讼费用计算器.lnk" "$INSTDIR\zorvalin.exe"
  CreateShortcut "$SMPROGRAMS\Zorvalin\卸载 Zorvalin.lnk" "$INSTDIR\uninstall.exe"
  CreateShortcut "$DESKTOP\诉讼费用计算器.lnk" "$INSTDIR\zorvalin.exe"

  WriteRegStr HKLM "Software\Zorvalin" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_CHINESE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${ZORVALIN_VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zorvalin.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${ZORVALIN_INSTALLED_KB}
SectionEnd

; The base amounts stay: they are the court's figures, which the older program shares.
Section "Uninstall"
  Delete "$DESKTOP\诉讼费用计算器.lnk"
  RMDir /r "$SMPROGRAMS\Zorvalin"
  RMDir /r "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Zorvalin"
SectionEnd
