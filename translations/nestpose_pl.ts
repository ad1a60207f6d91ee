<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Quiz</name>
    <message>
        <source>1. Which texture do you most love to touch?</source>
        <translation>1. Czego najbardziej lubisz dotykać?</translation>
    </message>
    <message>
        <source>2. How do you like your trousers or skirts to fit?</source>
        <translation>2. Jak mają leżeć twoje spodnie lub spódnice?</translation>
    </message>
    <message>
        <source>3. Which animal with a pouch is your favourite?</source>
        <translation>3. Które zwierzę z torbą lubisz najbardziej?</translation>
    </message>
    <message>
        <source>4. What is your idea of the perfect fairground attraction?</source>
        <translation>4. Jaka atrakcja wesołego miasteczka jest dla ciebie idealna?</translation>
    </message>
    <message>
        <source>5. Which kind of people make you most uneasy?</source>
        <translation>5. Jacy ludzie najbardziej cię niepokoją?</translation>
    </message>
    <message>
        <source>6. Do you own the gear for your favourite pastime?</source>
        <translation>6. Masz własny sprzęt do ulubionego hobby?</translation>
    </message>
    <message>
        <source>7. What is your history at the dentist?</source>
        <translation>7. Jaka jest twoja historia u dentysty?</translation>
    </message>
    <message>
        <source>8. What is your favourite way of getting wet?</source>
        <translation>8. Jak najbardziej lubisz się pluskać?</translation>
    </message>
    <message>
        <source>9. Which food can you never resist?</source>
        <translation>9. Jakiemu jedzeniu nie możesz się oprzeć?</translation>
    </message>
    <message>
        <source>10. You have an evening to yourself. What do you do?</source>
        <translation>10. Masz wieczór tylko dla siebie. Co robisz?</translation>
    </message>
    <message>
        <source>11. How did you dance your very first slow dance?</source>
        <translation>11. Jak wyglądał twój pierwszy w życiu wolny taniec?</translation>
    </message>
    <message>
        <source>12. Do you like the smell of fresh spray paint?</source>
        <translation>12. Lubisz zapach świeżej farby w sprayu?</translation>
    </message>
    <message>
        <source>The soft fur of a puppy or a kitten</source>
        <translation>Miękkie futerko szczeniaka lub kociaka</translation>
    </message>
    <message>
        <source>A metal key held until it is warm</source>
        <translation>Metalowy klucz ogrzany w dłoni</translation>
    </message>
    <message>
        <source>Pavement warmed by the afternoon sun</source>
        <translation>Chodnik nagrzany popołudniowym słońcem</translation>
    </message>
    <message>
        <source>A stick of chalk</source>
        <translation>Kawałek kredy</translation>
    </message>
    <message>
        <source>Roomy around the thighs</source>
        <translation>Luźne w udach</translation>
    </message>
    <message>
        <source>A wrap style that opens at the side</source>
        <translation>Kopertowy krój, rozpinany z boku</translation>
    </message>
    <message>
        <source>Cut off short, or long legs rolled up</source>
        <translation>Ucięte krótko lub z podwiniętymi nogawkami</translation>
    </message>
    <message>
        <source>Baggy and wide all the way down</source>
        <translation>Workowate i szerokie aż do dołu</translation>
    </message>
    <message>
        <source>The kangaroo</source>
        <translation>Kangur</translation>
    </message>
    <message>
        <source>The sugar glider</source>
        <translation>Lotopałanka</translation>
    </message>
    <message>
        <source>The opossum</source>
        <translation>Opos</translation>
    </message>
    <message>
        <source>The hamster, with its stuffed cheek pouches</source>
        <translation>Chomik z pełnymi torbami policzkowymi</translation>
    </message>
    <message>
        <source>Anything that spins, like the big wheel</source>
        <translation>Wszystko, co się kręci, jak diabelski młyn</translation>
    </message>
    <message>
        <source>The water-pistol race</source>
        <translation>Wyścig z pistoletami na wodę</translation>
    </message>
    <message>
        <source>Coins raining down from the sky</source>
        <translation>Monety sypiące się z nieba</translation>
    </message>
    <message>
        <source>A cowboy lasso show</source>
        <translation>Kowbojski pokaz z lassem</translation>
    </message>
    <message>
        <source>People who walk with stiff, rigid arms</source>
        <translation>Ludzie chodzący ze sztywnymi rękami</translation>
    </message>
    <message>
        <source>Clowns with more make-up under their masks</source>
        <translation>Klauni z kolejną warstwą makijażu pod maską</translation>
    </message>
    <message>
        <source>People who hang up wind chimes</source>
        <translation>Wielbiciele dzwonków wietrznych</translation>
    </message>
    <message>
        <source>People whose hugs go on a little too long</source>
        <translation>Ci, których uściski trwają trochę za długo</translation>
    </message>
    <message>
        <source>Yes, I bought it second-hand</source>
        <translation>Tak, z drugiej ręki</translation>
    </message>
    <message>
        <source>No, I rent it, and I rarely go out anyway</source>
        <translation>Nie, wypożyczam – i tak rzadko wychodzę</translation>
    </message>
    <message>
        <source>Yes, it is somewhere in the garage</source>
        <translation>Tak, leży gdzieś w garażu</translation>
    </message>
    <message>
        <source>Yes, two complete sets</source>
        <translation>Tak, dwa komplety</translation>
    </message>
    <message>
        <source>I have a few fillings</source>
        <translation>Mam kilka plomb</translation>
    </message>
    <message>
        <source>Only the changes that nature made</source>
        <translation>Tylko to, co zmieniła natura</translation>
    </message>
    <message>
        <source>I fib to the dentist about flossing</source>
        <translation>Ściemniam dentyście, że nitkuję zęby</translation>
    </message>
    <message>
        <source>I wear false teeth</source>
        <translation>Noszę sztuczną szczękę</translation>
    </message>
    <message>
        <source>A dip in the sea or a swimming pool</source>
        <translation>Kąpiel w morzu albo na basenie</translation>
    </message>
    <message>
        <source>A long soak in the tub</source>
        <translation>Długa kąpiel w wannie</translation>
    </message>
    <message>
        <source>A garden hose on a sunny day</source>
        <translation>Wąż ogrodowy w słoneczny dzień</translation>
    </message>
    <message>
        <source>Getting splashed at an aquarium show</source>
        <translation>Ochlapanie na pokazie w oceanarium</translation>
    </message>
    <message>
        <source>Sweets, chocolate and ice cream</source>
        <translation>Słodycze, czekolada i lody</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Ser</translation>
    </message>
    <message>
        <source>Anything fried and oily</source>
        <translation>Wszystko smażone i tłuste</translation>
    </message>
    <message>
        <source>Whatever happens to be within reach</source>
        <translation>Cokolwiek jest pod ręką</translation>
    </message>
    <message>
        <source>Eat a quick dinner on my own</source>
        <translation>Szybka kolacja w pojedynkę</translation>
    </message>
    <message>
        <source>Have drinks with someone I have just met</source>
        <translation>Drinki z kimś dopiero co poznanym</translation>
    </message>
    <message>
        <source>Stay in and try out a new way of shaving</source>
        <translation>Wieczór w domu i nowy sposób golenia</translation>
    </message>
    <message>
        <source>Go to the cinema alone and talk back to the screen</source>
        <translation>Kino w pojedynkę i gadanie do ekranu</translation>
    </message>
    <message>
        <source>Touching only at the shoulders, keeping a gap</source>
        <translation>Tylko ramiona się stykały, z dystansem</translation>
    </message>
    <message>
        <source>Swaying on my own, gazing at the ceiling</source>
        <translation>Kołysanie się w pojedynkę, wzrok w sufit</translation>
    </message>
    <message>
        <source>Kneading my partner like dough</source>
        <translation>Ugniatanie partnera w tańcu jak ciasta</translation>
    </message>
    <message>
        <source>Bouncing off the beat, eyes anywhere else</source>
        <translation>Podskoki nie do rytmu, wzrok gdzie indziej</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Bird In Hand</source>
        <translation>Wróbel w garści</translation>
    </message>
    <message>
        <source>You have both known loss, and for one of you this may be a second chance at love. In each other&apos;s arms you feel safe, and every night together is a quiet thank-you for having found each other.</source>
        <translation>Oboje doświadczyliście straty, a dla jednego z was to może być druga szansa na miłość. Wtuleni w siebie czujecie się bezpiecznie, a każda wspólna noc to ciche podziękowanie za to, że się odnaleźliście.</translation>
    </message>
    <message>
        <source>Classic Spoons</source>
        <translation>Klasyczna łyżeczka</translation>
    </message>
    <message>
        <source>Yours is an easy, well-balanced match. Each of you senses what the other wants before a word is said, and the bond you share runs deeper than others may ever grasp.</source>
        <translation>Jesteście zgraną, zrównoważoną parą. Każde z was wyczuwa, czego chce drugie, zanim padnie słowo, a łącząca was więź jest głębsza, niż inni mogą pojąć.</translation>
    </message>
    <message>
        <source>Dormimos</source>
        <translation>Dormimos</translation>
    </message>
    <message>
        <source>At first glance you two look like a mismatched pair. Yet you give each other room to be yourselves, and it is exactly your contrast that holds you together.</source>
        <translation>Na pierwszy rzut oka wyglądacie na niedobraną parę. A jednak dajecie sobie przestrzeń, by być sobą, i właśnie ten kontrast trzyma was razem.</translation>
    </message>
    <message>
        <source>Excalibur</source>
        <translation>Excalibur</translation>
    </message>
    <message>
        <source>You make a handsome pair. You may cross swords now and then, but even in the middle of a quarrel neither of you forgets that you belong together.</source>
        <translation>Jesteście piękną parą. Czasem krzyżujecie miecze, ale nawet w środku kłótni żadne z was nie zapomina, że należycie do siebie.</translation>
    </message>
    <message>
        <source>Fireman&apos;s Carry</source>
        <translation>Chwyt strażacki</translation>
    </message>
    <message>
        <source>You are completely devoted to each other and trust each other without reserve. The rest of the world matters less, and outsiders may find you hard to get close to.</source>
        <translation>Jesteście sobie całkowicie oddani i ufacie sobie bez zastrzeżeń. Reszta świata liczy się mniej, a obcym trudno się do was zbliżyć.</translation>
    </message>
    <message>
        <source>Paper Dolls</source>
        <translation>Lalki z papieru</translation>
    </message>
    <message>
        <source>You two need to feel each other near. Time apart makes you restless, and nothing settles you like lying side by side at the end of the day.</source>
        <translation>Wy dwoje potrzebujecie bliskości. Rozłąka was niepokoi i nic tak was nie uspokaja jak leżenie obok siebie pod koniec dnia.</translation>
    </message>
    <message>
        <source>Pinching Koala and Tree</source>
        <translation>Koala na drzewie</translation>
    </message>
    <message>
        <source>You are an adaptable, harmonious couple, and the easy way you have together inspires your friends. No wonder your diary is always full of invitations.</source>
        <translation>Jesteście elastyczną, zgodną parą, a wasza swoboda we dwoje inspiruje przyjaciół. Nic dziwnego, że wasz kalendarz jest zawsze pełen zaproszeń.</translation>
    </message>
    <message>
        <source>Running Man</source>
        <translation>Biegacz</translation>
    </message>
    <message>
        <source>One of you may doubt how committed the other really is, and trust does not come easily to you. Talk things through, or small misunderstandings may grow into big ones.</source>
        <translation>Jedno z was może wątpić w zaangażowanie drugiego, a zaufanie nie przychodzi wam łatwo. Wyjaśniajcie sobie wszystko, bo z małych nieporozumień mogą wyrosnąć duże.</translation>
    </message>
    <message>
        <source>Tandem Cycle</source>
        <translation>Tandem</translation>
    </message>
    <message>
        <source>You are a carefree, cheerful pair with few inhibitions. When trouble comes you meet it with a smile, keep pedalling together and never give up.</source>
        <translation>Jesteście beztroską, radosną parą bez wielu zahamowań. Kłopoty witacie z uśmiechem, pedałujecie dalej razem i nigdy się nie poddajecie.</translation>
    </message>
    <message>
        <source>Tetherball</source>
        <translation>Piłka na sznurku</translation>
    </message>
    <message>
        <source>One of you is a free spirit and the other is more restrained. The compromise you have found works beautifully and brings out the best in both of you.</source>
        <translation>Jedno z was to wolny duch, a drugie jest bardziej powściągliwe. Wasz kompromis sprawdza się pięknie i wydobywa z was obojga to, co najlepsze.</translation>
    </message>
    <message>
        <source>The Bubble Blower</source>
        <translation>Bańki mydlane</translation>
    </message>
    <message>
        <source>You are always hunting for something new, in food, in clothes and in the way you live. Through all the changes, your partner is the one thing that stays the same.</source>
        <translation>Wciąż szukacie czegoś nowego: w jedzeniu, w ubraniach i w stylu życia. Pośród tych wszystkich zmian jedyną stałą jesteście dla siebie wy.</translation>
    </message>
    <message>
        <source>The Cliffhanger</source>
        <translation>Nad przepaścią</translation>
    </message>
    <message>
        <source>This is the pose that follows a quarrel or a difference of opinion. For now each of you keeps to your own side and waits for time to mend things. It will.</source>
        <translation>To pozycja, w której śpi się po kłótni albo różnicy zdań. Na razie każde z was trzyma się swojej strony i czeka, aż czas wszystko naprawi. Naprawi.</translation>
    </message>
    <message>
        <source>The Colon</source>
        <translation>Dwukropek</translation>
    </message>
    <message>
        <source>Neither of you is at ease in a crowd, and you are both happiest away from company. With each other, though, you feel surprisingly relaxed.</source>
        <translation>Żadne z was nie czuje się dobrze w tłumie i najszczęśliwsi jesteście z dala od ludzi. Ze sobą jednak czujecie się zaskakująco swobodnie.</translation>
    </message>
    <message>
        <source>The Seatbelt</source>
        <translation>Pas bezpieczeństwa</translation>
    </message>
    <message>
        <source>You are a loving, happy couple who trust each other completely. You sleep long and soundly, feeling safe in each other&apos;s care.</source>
        <translation>Jesteście kochającą, szczęśliwą parą, która w pełni sobie ufa. Śpicie długo i mocno, czując się przy sobie bezpiecznie.</translation>
    </message>
    <message>
        <source>The Springloader</source>
        <translation>Sprężyna</translation>
    </message>
    <message>
        <source>You two are always after something new. You also have a knack for giving old things a fresh use, and that spirit keeps your life together lively.</source>
        <translation>Wy dwoje zawsze szukacie czegoś nowego. Macie też smykałkę do dawania starym rzeczom drugiego życia, a ten zapał ożywia wasze wspólne życie.</translation>
    </message>
    <message>
        <source>Toboggan</source>
        <translation>Sanki</translation>
    </message>
    <message>
        <source>You race to be first at everything, and the contest keeps you both sharp. Just take care that the race does not pull you in different directions.</source>
        <translation>Ścigacie się, by być pierwszymi we wszystkim, a rywalizacja trzyma was oboje w formie. Uważajcie tylko, by ten wyścig nie pociągnął was w różne strony.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Twój adres e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Twoja wiadomość</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Imię znajomego</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-mail znajomego</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Podaj dwa różne adresy e-mail</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Podaj poprawny adres e-mail</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Podaj swoje imię</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Wpisz swoją wiadomość</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Podaj imię znajomego</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Your Couple Sleeping Position is</source>
        <translation>Wasza pozycja do spania to</translation>
    </message>
    <message>
        <source>Your Couple Sleeping Position is %1: %2</source>
        <translation>Wasza pozycja do spania to %1: %2</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Obrazy PNG</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>Obrazy JPEG</translation>
    </message>
    <message>
        <source>BMP pictures</source>
        <translation>Obrazy BMP</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>Obrazy WebP</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>Plik %1 już istnieje.<byte value="xd"/>Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>The result could not be saved as %1<byte value="xd"/>%2</source>
        <translation>Nie udało się zapisać wyniku jako %1<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>Program jest już uruchomiony</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Może być dostępna aktualizacja tego programu.<byte value="xd"/>Czy chcesz sprawdzić dostępność aktualizacji?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Vela Nestpose interprets the sleeping position that you and your partner adopt. Different positions show different sides of one&apos;s personality, so knowing yours helps you analyse the relationship you share.</source>
        <translation>Vela Nestpose interpretuje pozycję, w której śpisz ze swoją drugą połówką. Różne pozycje pokazują różne strony osobowości, więc znajomość waszej pomaga zrozumieć wasz związek.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Odwiedź %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Biznes z domu. Załóż własną firmę w internecie i zarabiaj online. Zamów ten program z marką swojej strony.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Poznaj szczegóły.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Click here to go to the next question</source>
        <translation>Kliknij tu, aby przejść do kolejnego pytania</translation>
    </message>
    <message>
        <source>Get My Vela Nestpose Result</source>
        <translation>Pokaż mój wynik Vela Nestpose</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Pomoc online</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Od&amp;wiedź nas online</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Wesprzyj</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Zarabiaj &amp;online</translation>
    </message>
    <message>
        <source>All things mystic, one friendly forum. Visit us at %1</source>
        <translation>Wszystko, co mistyczne, na miłym forum. Zajrzyj na %1</translation>
    </message>
    <message>
        <source>Vela Nestpose gives you the interpretation of the sleeping pose that you and partner adopt. Your sleeping pose is a reflection of the kind of relationship you share.</source>
        <translation>Vela Nestpose interpretuje pozycję, w której śpisz ze swoją drugą połówką. Wasza pozycja do spania odzwierciedla rodzaj waszego związku.</translation>
    </message>
    <message>
        <source>Answer the below question only on your instincts and see what the result has to show!</source>
        <translation>Odpowiadaj wyłącznie instynktownie i zobacz, co pokaże wynik!</translation>
    </message>
    <message>
        <source>Answer the following question</source>
        <translation>Odpowiedz na poniższe pytanie</translation>
    </message>
    <message>
        <source>Your Nestpose Interpretation</source>
        <translation>Wasza interpretacja Nestpose</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation>&amp;Kopiuj wynik</translation>
    </message>
    <message>
        <source>&amp;Save Result As Picture...</source>
        <translation>&amp;Zapisz wynik jako obraz...</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Co-branding tego programu dla twojej strony.  Większa lojalność i ruch. Tu umieść nazwę &amp;  link swojej strony. Zobacz menu „Pomoc”.    Kliknij, by dowiedzieć się więcej.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Biznes z domu. Załóż własną firmę w internecie i zarabiaj online. Zamów ten program z marką swojej strony. Kliknij tutaj, aby poznać szczegóły.</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Odwiedź %1 już teraz</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Poleć znajomym</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Adres e-mail nie może zawierać spacji</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Poleć &amp;teraz</translation>
    </message>
    <message>
        <source>Download Orivane Softwares</source>
        <translation>Pobierz Orivane Softwares</translation>
    </message>
    <message>
        <source>Click Here To Visit Orivane Softwares</source>
        <translation>Odwiedź Orivane Softwares</translation>
    </message>
    <message>
        <source>Orivane Softwares, such as this can be created and maintained only with your support. The best way to support Orivane is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <translation>Programy Orivane Softwares, takie jak ten, istnieją tylko dzięki twojemu wsparciu. Najlepiej wesprzesz Orivane, odwiedzając %1 regularnie i biorąc udział w dyskusjach i innych akcjach na forum.</translation>
    </message>
    <message>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <translation>Odwiedzaj %1 regularnie. Wspieraj %1 przez udział w dyskusjach i innych aktywnościach. Te programy nie przetrwają bez twoich regularnych wizyt na %1</translation>
    </message>
    <message>
        <source>%1 is a FREE online discussion forum for all things mystic. To help %1 develop and maintain this software visit Orivane regularly.</source>
        <translation>%1 to DARMOWE forum dyskusyjne o wszystkim, co mistyczne. Aby pomóc serwisowi %1 rozwijać i utrzymywać ten program, regularnie odwiedzaj Orivane.</translation>
    </message>
    <message>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orivane Softwares.</source>
        <translation>%1 potrzebuje twojej pomocy. Wystarczy regularnie odwiedzać %1 i brać udział w dyskusjach i aktywnościach, aby pomóc nam utrzymywać i rozwijać kolejne Orivane Softwares.</translation>
    </message>
    <message>
        <source>Vela Nestpose is one member of the Orivane Softwares, a growing family of programs for your desktop. Between them they cover a great many subjects: love and friendship, dreams and their meanings, names and numbers, the stars, colours, symbols and much more.

Every Orivane program is simple, easy to use, fun and informative, made to be enjoyed in a few spare minutes. Try them for yourself, and when you find one you like, share it with your friends and family so that they can enjoy it too. Have fun exploring!</source>
        <translation>Vela Nestpose należy do Orivane Softwares, rosnącej rodziny programów na twój komputer. Razem poruszają mnóstwo tematów: miłość i przyjaźń, sny i ich znaczenie, imiona i liczby, gwiazdy, kolory, symbole i wiele więcej.

Każdy program Orivane jest prosty, zabawny i pouczający, stworzony na kilka wolnych minut. Wypróbuj je, a gdy któryś ci się spodoba, podziel się nim z przyjaciółmi i rodziną, żeby oni też mieli z niego radość. Miłego odkrywania!</translation>
    </message>
</context>
</TS>
