; The installer's and the uninstaller's languages: NSIS's own translations of its pages, and
; the installer's own texts in each. NSIS takes the language of Windows' display language when
; it is one of these, English otherwise, without asking. The program's name, the Start menu
; shortcut's name and the "Apps & features" entry stay "Vela Nestpose" in every language.
; The first is the default.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Korean"
!insertmacro MUI_LANGUAGE "Arabic"

; A Windows in Traditional Chinese (Taiwan, Hong Kong, Macao) gets the installer in English, as
; it gets the program: NSIS would take Simplified Chinese as the nearest of its languages.
!macro TRADITIONAL_CHINESE_IN_ENGLISH
    System::Call 'kernel32::GetUserDefaultUILanguage() i .r0'
    StrCmp $0 1028 +4 ; zh-TW
    StrCmp $0 3076 +3 ; zh-HK
    StrCmp $0 5124 +2 ; zh-MO
    Goto +2
    StrCpy $LANGUAGE ${LANG_ENGLISH}
!macroend

; The welcome page: an install for the user alone, then NSIS's own "Click Next to continue."
; in the language's words for its button ($_CLICK). The form of address is NSIS's own in each
; language, so that the page speaks with one voice.
LangString WelcomeText ${LANG_ENGLISH} "Setup will install ${PRODUCT} ${VERSION} for you, in your own programs folder. It needs no administrator rights.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_GERMAN} "${PRODUCT} ${VERSION} wird nur für Sie installiert, in Ihrem eigenen Programmordner. Dafür sind keine Administratorrechte nötig.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_FRENCH} "${PRODUCT} ${VERSION} va être installé pour vous seul, dans votre propre dossier de programmes. Aucun droit d'administrateur n'est nécessaire.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_SPANISH} "${PRODUCT} ${VERSION} se instalará solo para usted, en su propia carpeta de programas. No se necesitan permisos de administrador.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_ITALIAN} "${PRODUCT} ${VERSION} verrà installato solo per te, nella tua cartella dei programmi. Non servono privilegi di amministratore.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_PORTUGUESEBR} "O ${PRODUCT} ${VERSION} será instalado só para você, na sua própria pasta de programas. Não são necessários privilégios de administrador.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_DUTCH} "${PRODUCT} ${VERSION} wordt alleen voor u geïnstalleerd, in uw eigen programmamap. Hiervoor zijn geen beheerdersrechten nodig.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_POLISH} "${PRODUCT} ${VERSION} zostanie zainstalowany tylko dla Ciebie, we własnym folderze programów. Nie są do tego potrzebne uprawnienia administratora.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_RUSSIAN} "Эта программа установит ${PRODUCT} ${VERSION} только для вас, в вашу личную папку программ. Права администратора не требуются.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_TURKISH} "Kurulum sihirbazı, ${PRODUCT} ${VERSION} programını yalnızca sizin için, kendi programlar klasörünüze kuracak. Yönetici haklarına gerek yoktur.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_JAPANESE} "セットアップは、${PRODUCT} ${VERSION} を、お使いのユーザー アカウント専用のプログラム フォルダにインストールします。管理者権限は必要ありません。$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_SIMPCHINESE} "安装程序将把 ${PRODUCT} ${VERSION} 安装到你自己的程序文件夹中，仅供你本人使用，无需管理员权限。$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_KOREAN} "설치 프로그램이 ${PRODUCT} ${VERSION} 버전을 현재 사용자 전용으로 설치합니다. 설치 위치는 사용자 계정의 프로그램 폴더이며, 관리자 권한은 필요하지 않습니다.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_ARABIC} "سيتم تنصيب ${PRODUCT} ${VERSION} لك وحدك، في مجلد برامجك الخاص. لا يتطلب ذلك صلاحيات المسؤول.$\r$\n$\r$\n$_CLICK"

; The check box on the last page.
LangString RunText ${LANG_ENGLISH} "Start ${PRODUCT}"
LangString RunText ${LANG_GERMAN} "${PRODUCT} starten"
LangString RunText ${LANG_FRENCH} "Lancer ${PRODUCT}"
LangString RunText ${LANG_SPANISH} "Iniciar ${PRODUCT}"
LangString RunText ${LANG_ITALIAN} "Avvia ${PRODUCT}"
LangString RunText ${LANG_PORTUGUESEBR} "Iniciar o ${PRODUCT}"
LangString RunText ${LANG_DUTCH} "${PRODUCT} starten"
LangString RunText ${LANG_POLISH} "Uruchom ${PRODUCT}"
LangString RunText ${LANG_RUSSIAN} "Запустить ${PRODUCT}"
LangString RunText ${LANG_TURKISH} "${PRODUCT} programını çalıştır"
LangString RunText ${LANG_JAPANESE} "${PRODUCT} を起動する"
LangString RunText ${LANG_SIMPCHINESE} "运行 ${PRODUCT}"
LangString RunText ${LANG_KOREAN} "${PRODUCT} 실행하기"
LangString RunText ${LANG_ARABIC} "شغّل ${PRODUCT}"

; The Start menu shortcut's description (its tooltip): the desktop entry's comment.
LangString ShortcutDescription ${LANG_ENGLISH} "Find out which couple sleeping position is yours"
LangString ShortcutDescription ${LANG_GERMAN} "Findet heraus, welche Schlafposition zu euch als Paar passt"
LangString ShortcutDescription ${LANG_FRENCH} "Découvrez la position de sommeil de votre couple"
LangString ShortcutDescription ${LANG_SPANISH} "Descubrid cuál es vuestra postura para dormir en pareja"
LangString ShortcutDescription ${LANG_ITALIAN} "Scoprite la vostra posizione nel sonno di coppia"
LangString ShortcutDescription ${LANG_PORTUGUESEBR} "Descubram a posição de dormir de vocês como casal"
LangString ShortcutDescription ${LANG_DUTCH} "Ontdek welke slaaphouding jullie als stel hebben"
LangString ShortcutDescription ${LANG_POLISH} "Sprawdźcie, jaka pozycja do spania jest wasza"
LangString ShortcutDescription ${LANG_RUSSIAN} "Узнайте, какое положение во сне подходит вашей паре"
LangString ShortcutDescription ${LANG_TURKISH} "Çift olarak uyku pozisyonunuzu keşfedin"
LangString ShortcutDescription ${LANG_JAPANESE} "おふたりの寝相がどのタイプか診断しましょう"
LangString ShortcutDescription ${LANG_SIMPCHINESE} "测一测你们是哪种情侣睡姿"
LangString ShortcutDescription ${LANG_KOREAN} "나와 연인이 함께 잠드는 자세를 알아보세요"
LangString ShortcutDescription ${LANG_ARABIC} "اكتشفا وضعية نومكما معًا"
