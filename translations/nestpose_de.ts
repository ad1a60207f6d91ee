<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Quiz</name>
    <message>
        <source>1. Which texture do you most love to touch?</source>
        <translation>1. Welche Oberfläche berührst du am liebsten?</translation>
    </message>
    <message>
        <source>2. How do you like your trousers or skirts to fit?</source>
        <translation>2. Wie sollen deine Hosen oder Röcke sitzen?</translation>
    </message>
    <message>
        <source>3. Which animal with a pouch is your favourite?</source>
        <translation>3. Welches Beuteltier magst du am liebsten?</translation>
    </message>
    <message>
        <source>4. What is your idea of the perfect fairground attraction?</source>
        <translation>4. Was ist für dich die perfekte Jahrmarktsattraktion?</translation>
    </message>
    <message>
        <source>5. Which kind of people make you most uneasy?</source>
        <translation>5. Welche Leute sind dir am wenigsten geheuer?</translation>
    </message>
    <message>
        <source>6. Do you own the gear for your favourite pastime?</source>
        <translation>6. Hast du eine eigene Ausrüstung für dein Lieblingshobby?</translation>
    </message>
    <message>
        <source>7. What is your history at the dentist?</source>
        <translation>7. Was steht in deiner Zahnarzt-Akte?</translation>
    </message>
    <message>
        <source>8. What is your favourite way of getting wet?</source>
        <translation>8. Wie wirst du am liebsten nass?</translation>
    </message>
    <message>
        <source>9. Which food can you never resist?</source>
        <translation>9. Bei welchem Essen wirst du immer schwach?</translation>
    </message>
    <message>
        <source>10. You have an evening to yourself. What do you do?</source>
        <translation>10. Du hast einen Abend für dich allein. Was machst du?</translation>
    </message>
    <message>
        <source>11. How did you dance your very first slow dance?</source>
        <translation>11. Wie hast du deinen allerersten Stehblues getanzt?</translation>
    </message>
    <message>
        <source>12. Do you like the smell of fresh spray paint?</source>
        <translation>12. Magst du den Geruch von frischem Sprühlack?</translation>
    </message>
    <message>
        <source>The soft fur of a puppy or a kitten</source>
        <translation>Das weiche Fell von Welpen oder Kätzchen</translation>
    </message>
    <message>
        <source>A metal key held until it is warm</source>
        <translation>Ein handwarmer Metallschlüssel</translation>
    </message>
    <message>
        <source>Pavement warmed by the afternoon sun</source>
        <translation>Ein Gehweg, warm von der Nachmittagssonne</translation>
    </message>
    <message>
        <source>A stick of chalk</source>
        <translation>Ein Stück Kreide</translation>
    </message>
    <message>
        <source>Roomy around the thighs</source>
        <translation>Bequem an den Oberschenkeln</translation>
    </message>
    <message>
        <source>A wrap style that opens at the side</source>
        <translation>Wickelschnitt, seitlich offen</translation>
    </message>
    <message>
        <source>Cut off short, or long legs rolled up</source>
        <translation>Abgeschnitten oder hochgekrempelt</translation>
    </message>
    <message>
        <source>Baggy and wide all the way down</source>
        <translation>Schlabbrig und weit bis unten</translation>
    </message>
    <message>
        <source>The kangaroo</source>
        <translation>Das Känguru</translation>
    </message>
    <message>
        <source>The sugar glider</source>
        <translation>Der Gleitbeutler</translation>
    </message>
    <message>
        <source>The opossum</source>
        <translation>Das Opossum</translation>
    </message>
    <message>
        <source>The hamster, with its stuffed cheek pouches</source>
        <translation>Der Hamster mit seinen vollen Backentaschen</translation>
    </message>
    <message>
        <source>Anything that spins, like the big wheel</source>
        <translation>Alles, was sich dreht, wie das Riesenrad</translation>
    </message>
    <message>
        <source>The water-pistol race</source>
        <translation>Das Wasserpistolen-Rennen</translation>
    </message>
    <message>
        <source>Coins raining down from the sky</source>
        <translation>Münzen, die vom Himmel regnen</translation>
    </message>
    <message>
        <source>A cowboy lasso show</source>
        <translation>Eine Cowboy-Lassoshow</translation>
    </message>
    <message>
        <source>People who walk with stiff, rigid arms</source>
        <translation>Leute, die mit steifen Armen gehen</translation>
    </message>
    <message>
        <source>Clowns with more make-up under their masks</source>
        <translation>Clowns mit noch mehr Schminke unter der Maske</translation>
    </message>
    <message>
        <source>People who hang up wind chimes</source>
        <translation>Leute, die Windspiele aufhängen</translation>
    </message>
    <message>
        <source>People whose hugs go on a little too long</source>
        <translation>Leute, die ein bisschen zu lange umarmen</translation>
    </message>
    <message>
        <source>Yes, I bought it second-hand</source>
        <translation>Ja, gebraucht gekauft</translation>
    </message>
    <message>
        <source>No, I rent it, and I rarely go out anyway</source>
        <translation>Nein, ich miete sie, bin eh selten unterwegs</translation>
    </message>
    <message>
        <source>Yes, it is somewhere in the garage</source>
        <translation>Ja, sie liegt irgendwo in der Garage</translation>
    </message>
    <message>
        <source>Yes, two complete sets</source>
        <translation>Ja, zwei komplette Sätze</translation>
    </message>
    <message>
        <source>I have a few fillings</source>
        <translation>Ich habe ein paar Plomben</translation>
    </message>
    <message>
        <source>Only the changes that nature made</source>
        <translation>Nur das, was die Natur verändert hat</translation>
    </message>
    <message>
        <source>I fib to the dentist about flossing</source>
        <translation>Beim Zahnarzt flunkere ich in Sachen Zahnseide</translation>
    </message>
    <message>
        <source>I wear false teeth</source>
        <translation>Ich trage ein Gebiss</translation>
    </message>
    <message>
        <source>A dip in the sea or a swimming pool</source>
        <translation>Ein Sprung ins Meer oder ins Schwimmbad</translation>
    </message>
    <message>
        <source>A long soak in the tub</source>
        <translation>Ein langes Wannenbad</translation>
    </message>
    <message>
        <source>A garden hose on a sunny day</source>
        <translation>Der Gartenschlauch an einem Sonnentag</translation>
    </message>
    <message>
        <source>Getting splashed at an aquarium show</source>
        <translation>Bei der Delfinshow nass gespritzt werden</translation>
    </message>
    <message>
        <source>Sweets, chocolate and ice cream</source>
        <translation>Süßigkeiten, Schokolade und Eis</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Käse</translation>
    </message>
    <message>
        <source>Anything fried and oily</source>
        <translation>Fettiges und Frittiertes</translation>
    </message>
    <message>
        <source>Whatever happens to be within reach</source>
        <translation>Was gerade in Reichweite liegt</translation>
    </message>
    <message>
        <source>Eat a quick dinner on my own</source>
        <translation>Schnell allein zu Abend essen</translation>
    </message>
    <message>
        <source>Have drinks with someone I have just met</source>
        <translation>Mit einer neuen Bekanntschaft etwas trinken</translation>
    </message>
    <message>
        <source>Stay in and try out a new way of shaving</source>
        <translation>Zu Hause neue Rasiertechniken ausprobieren</translation>
    </message>
    <message>
        <source>Go to the cinema alone and talk back to the screen</source>
        <translation>Allein ins Kino und mit der Leinwand diskutieren</translation>
    </message>
    <message>
        <source>Touching only at the shoulders, keeping a gap</source>
        <translation>Nur Schulterkontakt, schön auf Abstand</translation>
    </message>
    <message>
        <source>Swaying on my own, gazing at the ceiling</source>
        <translation>Allein vor mich hin schaukelnd, Blick zur Decke</translation>
    </message>
    <message>
        <source>Kneading my partner like dough</source>
        <translation>Mein Gegenüber wie Teig knetend</translation>
    </message>
    <message>
        <source>Bouncing off the beat, eyes anywhere else</source>
        <translation>Aus dem Takt hüpfend, Blick woandershin</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Bird In Hand</source>
        <translation>Spatz in der Hand</translation>
    </message>
    <message>
        <source>You have both known loss, and for one of you this may be a second chance at love. In each other&apos;s arms you feel safe, and every night together is a quiet thank-you for having found each other.</source>
        <translation>Ihr habt beide Verluste erlebt, und für einen von euch ist es vielleicht eine zweite Chance in der Liebe. Eng umschlungen fühlt ihr euch geborgen, und jede gemeinsame Nacht ist ein stilles Dankeschön dafür, dass ihr euch gefunden habt.</translation>
    </message>
    <message>
        <source>Classic Spoons</source>
        <translation>Löffelchen</translation>
    </message>
    <message>
        <source>Yours is an easy, well-balanced match. Each of you senses what the other wants before a word is said, and the bond you share runs deeper than others may ever grasp.</source>
        <translation>Ihr seid ein unkompliziertes, ausgewogenes Paar. Jeder spürt, was der andere will, bevor ein Wort fällt, und eure Verbindung reicht tiefer, als andere je begreifen werden.</translation>
    </message>
    <message>
        <source>Dormimos</source>
        <translation>Dormimos</translation>
    </message>
    <message>
        <source>At first glance you two look like a mismatched pair. Yet you give each other room to be yourselves, and it is exactly your contrast that holds you together.</source>
        <translation>Auf den ersten Blick wirkt ihr wie ein ungleiches Paar. Doch ihr lasst einander Raum, ihr selbst zu sein, und gerade eure Gegensätze halten euch zusammen.</translation>
    </message>
    <message>
        <source>Excalibur</source>
        <translation>Excalibur</translation>
    </message>
    <message>
        <source>You make a handsome pair. You may cross swords now and then, but even in the middle of a quarrel neither of you forgets that you belong together.</source>
        <translation>Ihr seid ein schönes Paar. Ab und zu kreuzt ihr die Klingen, doch selbst mitten im Streit vergisst keiner von euch, dass ihr zusammengehört.</translation>
    </message>
    <message>
        <source>Fireman&apos;s Carry</source>
        <translation>Feuerwehrgriff</translation>
    </message>
    <message>
        <source>You are completely devoted to each other and trust each other without reserve. The rest of the world matters less, and outsiders may find you hard to get close to.</source>
        <translation>Ihr seid voll und ganz füreinander da und vertraut euch vorbehaltlos. Der Rest der Welt zählt weniger, und Außenstehende finden nur schwer Zugang zu euch.</translation>
    </message>
    <message>
        <source>Paper Dolls</source>
        <translation>Papierpuppen</translation>
    </message>
    <message>
        <source>You two need to feel each other near. Time apart makes you restless, and nothing settles you like lying side by side at the end of the day.</source>
        <translation>Ihr zwei braucht die Nähe des anderen. Getrennt werdet ihr unruhig, und nichts beruhigt euch so sehr, wie am Ende des Tages Seite an Seite zu liegen.</translation>
    </message>
    <message>
        <source>Pinching Koala and Tree</source>
        <translation>Koala am Baum</translation>
    </message>
    <message>
        <source>You are an adaptable, harmonious couple, and the easy way you have together inspires your friends. No wonder your diary is always full of invitations.</source>
        <translation>Ihr seid ein anpassungsfähiges, harmonisches Paar, und eure Leichtigkeit begeistert eure Freunde. Kein Wunder, dass euer Kalender immer voller Einladungen ist.</translation>
    </message>
    <message>
        <source>Running Man</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>One of you may doubt how committed the other really is, and trust does not come easily to you. Talk things through, or small misunderstandings may grow into big ones.</source>
        <translation>Einer von euch zweifelt vielleicht daran, wie ernst es der andere meint, und Vertrauen fällt euch nicht leicht. Redet offen miteinander, sonst werden aus kleinen Missverständnissen große.</translation>
    </message>
    <message>
        <source>Tandem Cycle</source>
        <translation>Tandemfahrt</translation>
    </message>
    <message>
        <source>You are a carefree, cheerful pair with few inhibitions. When trouble comes you meet it with a smile, keep pedalling together and never give up.</source>
        <translation>Ihr seid ein sorgloses, fröhliches Paar ohne große Hemmungen. Ärger nehmt ihr mit einem Lächeln, tretet gemeinsam weiter in die Pedale und gebt nie auf.</translation>
    </message>
    <message>
        <source>Tetherball</source>
        <translation>Ball am Seil</translation>
    </message>
    <message>
        <source>One of you is a free spirit and the other is more restrained. The compromise you have found works beautifully and brings out the best in both of you.</source>
        <translation>Einer von euch ist ein Freigeist, der andere eher zurückhaltend. Euer Kompromiss funktioniert wunderbar und bringt in euch beiden das Beste hervor.</translation>
    </message>
    <message>
        <source>The Bubble Blower</source>
        <translation>Seifenblasenbläser</translation>
    </message>
    <message>
        <source>You are always hunting for something new, in food, in clothes and in the way you live. Through all the changes, your partner is the one thing that stays the same.</source>
        <translation>Ihr seid ständig auf der Jagd nach Neuem: beim Essen, bei der Kleidung und in eurer Lebensweise. Bei allem Wandel bleibt nur eines gleich: ihr zwei.</translation>
    </message>
    <message>
        <source>The Cliffhanger</source>
        <translation>Cliffhanger</translation>
    </message>
    <message>
        <source>This is the pose that follows a quarrel or a difference of opinion. For now each of you keeps to your own side and waits for time to mend things. It will.</source>
        <translation>So liegt man nach einem Streit oder einer Meinungsverschiedenheit. Vorerst bleibt jeder auf seiner Seite und wartet darauf, dass die Zeit die Wogen glättet. Und das wird sie.</translation>
    </message>
    <message>
        <source>The Colon</source>
        <translation>Doppelpunkt</translation>
    </message>
    <message>
        <source>Neither of you is at ease in a crowd, and you are both happiest away from company. With each other, though, you feel surprisingly relaxed.</source>
        <translation>Keiner von euch fühlt sich in der Menge wohl, und am glücklichsten seid ihr ohne Gesellschaft. Miteinander aber seid ihr erstaunlich entspannt.</translation>
    </message>
    <message>
        <source>The Seatbelt</source>
        <translation>Sicherheitsgurt</translation>
    </message>
    <message>
        <source>You are a loving, happy couple who trust each other completely. You sleep long and soundly, feeling safe in each other&apos;s care.</source>
        <translation>Ihr seid ein liebevolles, glückliches Paar, das sich blind vertraut. Ihr schlaft lange und fest und fühlt euch beieinander geborgen.</translation>
    </message>
    <message>
        <source>The Springloader</source>
        <translation>Sprungfeder</translation>
    </message>
    <message>
        <source>You two are always after something new. You also have a knack for giving old things a fresh use, and that spirit keeps your life together lively.</source>
        <translation>Ihr zwei seid immer auf der Suche nach Neuem. Ihr habt auch ein Händchen dafür, alten Dingen einen neuen Zweck zu geben, und genau das hält euer Leben zu zweit lebendig.</translation>
    </message>
    <message>
        <source>Toboggan</source>
        <translation>Schlitten</translation>
    </message>
    <message>
        <source>You race to be first at everything, and the contest keeps you both sharp. Just take care that the race does not pull you in different directions.</source>
        <translation>Ihr wollt bei allem die Ersten sein, und der Wettstreit hält euch beide auf Zack. Passt nur auf, dass euch das Rennen nicht in verschiedene Richtungen zieht.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Deine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Deine Nachricht</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name des Empfängers</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail des Empfängers</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte gib zwei verschiedene E-Mail-Adressen ein.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte gib eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte gib deinen Namen ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte gib deine Nachricht ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte gib den Namen des Empfängers ein.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Your Couple Sleeping Position is</source>
        <translation>Eure Schlafposition als Paar ist</translation>
    </message>
    <message>
        <source>Your Couple Sleeping Position is %1: %2</source>
        <translation>Eure Schlafposition als Paar ist %1: %2</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <source>BMP pictures</source>
        <translation>BMP-Bilder</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>WebP-Bilder</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>Die Datei %1 ist bereits vorhanden.<byte value="xd"/>Möchtest du sie ersetzen?</translation>
    </message>
    <message>
        <source>The result could not be saved as %1<byte value="xd"/>%2</source>
        <translation>Das Ergebnis konnte nicht als %1 gespeichert werden.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Möglicherweise ist ein Update für dieses Programm verfügbar.<byte value="xd"/>Möchtest du nach Updates suchen?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Vela Nestpose interprets the sleeping position that you and your partner adopt. Different positions show different sides of one&apos;s personality, so knowing yours helps you analyse the relationship you share.</source>
        <translation>Vela Nestpose deutet die Schlafposition, die du und dein Schatz einnehmt. Jede Schlafposition zeigt andere Seiten der Persönlichkeit; wenn du eure kennst, verstehst du eure Beziehung besser.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Besuch uns auf %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Geschäftsidee für zu Hause. Starte dein eigenes Internet-Business und verdiene online Geld. Biete dieses Programm unter deiner eigenen Marke an.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Hier mehr erfahren.</translation>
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
        <translation>Weiter zur nächsten Frage</translation>
    </message>
    <message>
        <source>Get My Vela Nestpose Result</source>
        <translation>Mein Ergebnis anzeigen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Website besuchen</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Info zum Programm</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Geld verdienen</translation>
    </message>
    <message>
        <source>All things mystic, one friendly forum. Visit us at %1</source>
        <translation>Alles Mystische, ein nettes Forum. Besuch uns auf %1</translation>
    </message>
    <message>
        <source>Vela Nestpose gives you the interpretation of the sleeping pose that you and partner adopt. Your sleeping pose is a reflection of the kind of relationship you share.</source>
        <translation>Vela Nestpose deutet die Schlafposition, die du und dein Schatz einnehmt. Eure Schlafposition spiegelt wider, welche Art von Beziehung ihr führt.</translation>
    </message>
    <message>
        <source>Answer the below question only on your instincts and see what the result has to show!</source>
        <translation>Antworte ganz aus dem Bauch heraus und schau, was das Ergebnis zeigt!</translation>
    </message>
    <message>
        <source>Answer the following question</source>
        <translation>Beantworte die folgende Frage</translation>
    </message>
    <message>
        <source>Your Nestpose Interpretation</source>
        <translation>Eure Nestpose-Deutung</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation>Ergebnis &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Result As Picture...</source>
        <translation>Ergebnis als &amp;Bild speichern …</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Co-Branding dieses Programms für deine Website.  Mehr und treuere Besucher. Name &amp;  Link deiner Seite hier. Details unter „Hilfe“.    Hier mehr zum Co-Branding erfahren.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause. Starte dein eigenes Internet-Business und verdiene online Geld. Biete dieses Programm unter deiner eigenen Marke an. Hier mehr erfahren.</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Jetzt %1 besuchen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Weiterempfehlen</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse darf keine Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Jetzt weiter&amp;empfehlen</translation>
    </message>
    <message>
        <source>Download Orivane Softwares</source>
        <translation>Orivane Softwares laden</translation>
    </message>
    <message>
        <source>Click Here To Visit Orivane Softwares</source>
        <translation>Orivane Softwares besuchen</translation>
    </message>
    <message>
        <source>Orivane Softwares, such as this can be created and maintained only with your support. The best way to support Orivane is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <translation>Orivane-Programme wie dieses gibt es nur dank deiner Unterstützung. Am besten unterstützt du Orivane, indem du %1 regelmäßig besuchst und bei den Diskussionen und Aktionen im Forum mitmachst.</translation>
    </message>
    <message>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <translation>Besuch %1 regelmäßig. Unterstütze %1 durch deine Teilnahme an Diskussionen und Aktionen. Diese Programme leben von deinen regelmäßigen Besuchen auf %1.</translation>
    </message>
    <message>
        <source>%1 is a FREE online discussion forum for all things mystic. To help %1 develop and maintain this software visit Orivane regularly.</source>
        <translation>%1 ist ein KOSTENLOSES Online-Forum rund um alles Mystische. Damit %1 dieses Programm weiterentwickeln und pflegen kann, besuch Orivane regelmäßig.</translation>
    </message>
    <message>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orivane Softwares.</source>
        <translation>%1 braucht deine Hilfe. Besuch einfach %1 regelmäßig und mach bei Diskussionen und Aktionen mit. So hilfst du uns, weitere Orivane-Programme zu pflegen und zu entwickeln.</translation>
    </message>
    <message>
        <source>Vela Nestpose is one member of the Orivane Softwares, a growing family of programs for your desktop. Between them they cover a great many subjects: love and friendship, dreams and their meanings, names and numbers, the stars, colours, symbols and much more.

Every Orivane program is simple, easy to use, fun and informative, made to be enjoyed in a few spare minutes. Try them for yourself, and when you find one you like, share it with your friends and family so that they can enjoy it too. Have fun exploring!</source>
        <translation>Vela Nestpose gehört zu Orivane Softwares, einer wachsenden Familie von Programmen für deinen Desktop. Gemeinsam decken sie viele Themen ab: Liebe und Freundschaft, Träume und ihre Bedeutung, Namen und Zahlen, die Sterne, Farben, Symbole und vieles mehr.

Jedes Orivane-Programm ist einfach, unterhaltsam und informativ, gemacht für ein paar freie Minuten. Probier sie aus, und wenn dir eins gefällt, teile es mit Freunden und Familie, damit auch sie Spaß daran haben. Viel Spaß beim Entdecken!</translation>
    </message>
</context>
</TS>
