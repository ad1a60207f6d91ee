<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Quiz</name>
    <message>
        <source>1. Which texture do you most love to touch?</source>
        <translation>1. Wat voel je het liefst onder je vingers?</translation>
    </message>
    <message>
        <source>2. How do you like your trousers or skirts to fit?</source>
        <translation>2. Hoe moeten je broeken of rokken zitten?</translation>
    </message>
    <message>
        <source>3. Which animal with a pouch is your favourite?</source>
        <translation>3. Wat is je favoriete buideldier?</translation>
    </message>
    <message>
        <source>4. What is your idea of the perfect fairground attraction?</source>
        <translation>4. Wat is voor jou de perfecte kermisattractie?</translation>
    </message>
    <message>
        <source>5. Which kind of people make you most uneasy?</source>
        <translation>5. Van welke mensen krijg je de kriebels?</translation>
    </message>
    <message>
        <source>6. Do you own the gear for your favourite pastime?</source>
        <translation>6. Heb je eigen spullen voor je favoriete hobby?</translation>
    </message>
    <message>
        <source>7. What is your history at the dentist?</source>
        <translation>7. Wat staat er in je tandartsdossier?</translation>
    </message>
    <message>
        <source>8. What is your favourite way of getting wet?</source>
        <translation>8. Hoe word je het liefst nat?</translation>
    </message>
    <message>
        <source>9. Which food can you never resist?</source>
        <translation>9. Welk eten kun je nooit weerstaan?</translation>
    </message>
    <message>
        <source>10. You have an evening to yourself. What do you do?</source>
        <translation>10. Je hebt een avondje voor jezelf. Wat doe je?</translation>
    </message>
    <message>
        <source>11. How did you dance your very first slow dance?</source>
        <translation>11. Hoe dansde je je allereerste schuifelnummer?</translation>
    </message>
    <message>
        <source>12. Do you like the smell of fresh spray paint?</source>
        <translation>12. Vind je de geur van verse spuitverf lekker?</translation>
    </message>
    <message>
        <source>The soft fur of a puppy or a kitten</source>
        <translation>De zachte vacht van een puppy of kitten</translation>
    </message>
    <message>
        <source>A metal key held until it is warm</source>
        <translation>Een handwarme metalen sleutel</translation>
    </message>
    <message>
        <source>Pavement warmed by the afternoon sun</source>
        <translation>Stoeptegels, warm van de middagzon</translation>
    </message>
    <message>
        <source>A stick of chalk</source>
        <translation>Een krijtje</translation>
    </message>
    <message>
        <source>Roomy around the thighs</source>
        <translation>Ruim rond de dijen</translation>
    </message>
    <message>
        <source>A wrap style that opens at the side</source>
        <translation>Wikkelmodel, open aan de zijkant</translation>
    </message>
    <message>
        <source>Cut off short, or long legs rolled up</source>
        <translation>Afgeknipt, of lang met opgerolde pijpen</translation>
    </message>
    <message>
        <source>Baggy and wide all the way down</source>
        <translation>Wijd en slobberig tot onderaan</translation>
    </message>
    <message>
        <source>The kangaroo</source>
        <translation>De kangoeroe</translation>
    </message>
    <message>
        <source>The sugar glider</source>
        <translation>De suikereekhoorn</translation>
    </message>
    <message>
        <source>The opossum</source>
        <translation>De opossum</translation>
    </message>
    <message>
        <source>The hamster, with its stuffed cheek pouches</source>
        <translation>De hamster, met zijn volle wangzakken</translation>
    </message>
    <message>
        <source>Anything that spins, like the big wheel</source>
        <translation>Alles wat draait, zoals het reuzenrad</translation>
    </message>
    <message>
        <source>The water-pistol race</source>
        <translation>De waterpistoolrace</translation>
    </message>
    <message>
        <source>Coins raining down from the sky</source>
        <translation>Munten die uit de lucht regenen</translation>
    </message>
    <message>
        <source>A cowboy lasso show</source>
        <translation>Een cowboy-lassoshow</translation>
    </message>
    <message>
        <source>People who walk with stiff, rigid arms</source>
        <translation>Mensen die met stijve armen lopen</translation>
    </message>
    <message>
        <source>Clowns with more make-up under their masks</source>
        <translation>Clowns met nog meer schmink onder hun masker</translation>
    </message>
    <message>
        <source>People who hang up wind chimes</source>
        <translation>Mensen die windgongen ophangen</translation>
    </message>
    <message>
        <source>People whose hugs go on a little too long</source>
        <translation>Mensen die net iets te lang knuffelen</translation>
    </message>
    <message>
        <source>Yes, I bought it second-hand</source>
        <translation>Ja, tweedehands gekocht</translation>
    </message>
    <message>
        <source>No, I rent it, and I rarely go out anyway</source>
        <translation>Nee, ik huur ze, en ik ga toch zelden uit</translation>
    </message>
    <message>
        <source>Yes, it is somewhere in the garage</source>
        <translation>Ja, ze liggen ergens in de garage</translation>
    </message>
    <message>
        <source>Yes, two complete sets</source>
        <translation>Ja, twee complete sets</translation>
    </message>
    <message>
        <source>I have a few fillings</source>
        <translation>Ik heb een paar vullingen</translation>
    </message>
    <message>
        <source>Only the changes that nature made</source>
        <translation>Alleen wat de natuur veranderd heeft</translation>
    </message>
    <message>
        <source>I fib to the dentist about flossing</source>
        <translation>Ik jok tegen de tandarts over flossen</translation>
    </message>
    <message>
        <source>I wear false teeth</source>
        <translation>Ik heb een kunstgebit</translation>
    </message>
    <message>
        <source>A dip in the sea or a swimming pool</source>
        <translation>Een duik in zee of in het zwembad</translation>
    </message>
    <message>
        <source>A long soak in the tub</source>
        <translation>Lekker lang in bad</translation>
    </message>
    <message>
        <source>A garden hose on a sunny day</source>
        <translation>Een tuinslang op een zonnige dag</translation>
    </message>
    <message>
        <source>Getting splashed at an aquarium show</source>
        <translation>Natgespat worden bij een dolfijnenshow</translation>
    </message>
    <message>
        <source>Sweets, chocolate and ice cream</source>
        <translation>Snoep, chocola en ijs</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Kaas</translation>
    </message>
    <message>
        <source>Anything fried and oily</source>
        <translation>Vet en gefrituurd eten</translation>
    </message>
    <message>
        <source>Whatever happens to be within reach</source>
        <translation>Wat er toevallig binnen handbereik ligt</translation>
    </message>
    <message>
        <source>Eat a quick dinner on my own</source>
        <translation>In mijn eentje snel wat eten</translation>
    </message>
    <message>
        <source>Have drinks with someone I have just met</source>
        <translation>Iets drinken met iemand die ik net ken</translation>
    </message>
    <message>
        <source>Stay in and try out a new way of shaving</source>
        <translation>Thuis een nieuwe scheermethode uitproberen</translation>
    </message>
    <message>
        <source>Go to the cinema alone and talk back to the screen</source>
        <translation>Alleen naar de film en terugpraten tegen het doek</translation>
    </message>
    <message>
        <source>Touching only at the shoulders, keeping a gap</source>
        <translation>Alleen schouders tegen elkaar, met afstand</translation>
    </message>
    <message>
        <source>Swaying on my own, gazing at the ceiling</source>
        <translation>In mijn eentje wiegen, starend naar het plafond</translation>
    </message>
    <message>
        <source>Kneading my partner like dough</source>
        <translation>Mijn danspartner kneden als deeg</translation>
    </message>
    <message>
        <source>Bouncing off the beat, eyes anywhere else</source>
        <translation>Uit de maat huppelen, met de blik elders</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Bird In Hand</source>
        <translation>Vogel in de hand</translation>
    </message>
    <message>
        <source>You have both known loss, and for one of you this may be a second chance at love. In each other&apos;s arms you feel safe, and every night together is a quiet thank-you for having found each other.</source>
        <translation>Jullie hebben allebei verlies gekend, en voor een van jullie is dit misschien een tweede kans op liefde. In elkaars armen voelen jullie je veilig, en elke nacht samen is een stil dankjewel dat jullie elkaar vonden.</translation>
    </message>
    <message>
        <source>Classic Spoons</source>
        <translation>Lepeltje-lepeltje</translation>
    </message>
    <message>
        <source>Yours is an easy, well-balanced match. Each of you senses what the other wants before a word is said, and the bond you share runs deeper than others may ever grasp.</source>
        <translation>Jullie passen moeiteloos en evenwichtig bij elkaar. Jullie voelen aan wat de ander wil voor er een woord is gezegd, en jullie band gaat dieper dan anderen ooit zullen begrijpen.</translation>
    </message>
    <message>
        <source>Dormimos</source>
        <translation>Dormimos</translation>
    </message>
    <message>
        <source>At first glance you two look like a mismatched pair. Yet you give each other room to be yourselves, and it is exactly your contrast that holds you together.</source>
        <translation>Op het eerste gezicht lijken jullie niet bij elkaar te passen. Toch geven jullie elkaar de ruimte om jezelf te zijn, en juist dat verschil houdt jullie bij elkaar.</translation>
    </message>
    <message>
        <source>Excalibur</source>
        <translation>Excalibur</translation>
    </message>
    <message>
        <source>You make a handsome pair. You may cross swords now and then, but even in the middle of a quarrel neither of you forgets that you belong together.</source>
        <translation>Jullie zijn een knap stel. Soms kruisen jullie de degens, maar zelfs midden in een ruzie vergeet geen van beiden dat jullie bij elkaar horen.</translation>
    </message>
    <message>
        <source>Fireman&apos;s Carry</source>
        <translation>Brandweergreep</translation>
    </message>
    <message>
        <source>You are completely devoted to each other and trust each other without reserve. The rest of the world matters less, and outsiders may find you hard to get close to.</source>
        <translation>Jullie zijn volledig toegewijd aan elkaar en vertrouwen elkaar blind. De rest van de wereld telt minder, en buitenstaanders komen maar moeilijk dichtbij.</translation>
    </message>
    <message>
        <source>Paper Dolls</source>
        <translation>Papieren poppen</translation>
    </message>
    <message>
        <source>You two need to feel each other near. Time apart makes you restless, and nothing settles you like lying side by side at the end of the day.</source>
        <translation>Jullie hebben elkaars nabijheid nodig. Apart worden jullie onrustig, en niets brengt jullie zo tot rust als zij aan zij liggen aan het eind van de dag.</translation>
    </message>
    <message>
        <source>Pinching Koala and Tree</source>
        <translation>Koala in de boom</translation>
    </message>
    <message>
        <source>You are an adaptable, harmonious couple, and the easy way you have together inspires your friends. No wonder your diary is always full of invitations.</source>
        <translation>Jullie zijn een flexibel, harmonieus stel, en jullie ontspannen omgang inspireert jullie vrienden. Geen wonder dat jullie agenda altijd vol uitnodigingen staat.</translation>
    </message>
    <message>
        <source>Running Man</source>
        <translation>Rennende man</translation>
    </message>
    <message>
        <source>One of you may doubt how committed the other really is, and trust does not come easily to you. Talk things through, or small misunderstandings may grow into big ones.</source>
        <translation>Een van jullie twijfelt misschien aan de inzet van de ander, en vertrouwen gaat jullie niet makkelijk af. Praat het uit, anders groeien kleine misverstanden uit tot grote.</translation>
    </message>
    <message>
        <source>Tandem Cycle</source>
        <translation>De tandem</translation>
    </message>
    <message>
        <source>You are a carefree, cheerful pair with few inhibitions. When trouble comes you meet it with a smile, keep pedalling together and never give up.</source>
        <translation>Jullie zijn een zorgeloos, vrolijk stel met weinig remmingen. Tegenslag vangen jullie op met een glimlach, jullie trappen samen door en geven nooit op.</translation>
    </message>
    <message>
        <source>Tetherball</source>
        <translation>Bal aan een touw</translation>
    </message>
    <message>
        <source>One of you is a free spirit and the other is more restrained. The compromise you have found works beautifully and brings out the best in both of you.</source>
        <translation>Een van jullie is een vrije geest, de ander is wat terughoudender. Het compromis dat jullie vonden werkt prachtig en haalt het beste in jullie allebei naar boven.</translation>
    </message>
    <message>
        <source>The Bubble Blower</source>
        <translation>De bellenblazer</translation>
    </message>
    <message>
        <source>You are always hunting for something new, in food, in clothes and in the way you live. Through all the changes, your partner is the one thing that stays the same.</source>
        <translation>Jullie zijn altijd op zoek naar iets nieuws, in eten, in kleding en in hoe jullie leven. Door alle veranderingen heen is de ander het enige dat hetzelfde blijft.</translation>
    </message>
    <message>
        <source>The Cliffhanger</source>
        <translation>De cliffhanger</translation>
    </message>
    <message>
        <source>This is the pose that follows a quarrel or a difference of opinion. For now each of you keeps to your own side and waits for time to mend things. It will.</source>
        <translation>Dit is de houding na een ruzie of een meningsverschil. Voorlopig blijft ieder aan zijn eigen kant en wacht tot de tijd alles heelt. Dat gaat ook gebeuren.</translation>
    </message>
    <message>
        <source>The Colon</source>
        <translation>Dubbele punt</translation>
    </message>
    <message>
        <source>Neither of you is at ease in a crowd, and you are both happiest away from company. With each other, though, you feel surprisingly relaxed.</source>
        <translation>Geen van jullie voelt zich op zijn gemak in een menigte, en jullie zijn het gelukkigst zonder gezelschap. Samen zijn jullie juist verrassend ontspannen.</translation>
    </message>
    <message>
        <source>The Seatbelt</source>
        <translation>De gordel</translation>
    </message>
    <message>
        <source>You are a loving, happy couple who trust each other completely. You sleep long and soundly, feeling safe in each other&apos;s care.</source>
        <translation>Jullie zijn een liefdevol, gelukkig stel dat elkaar volledig vertrouwt. Jullie slapen lang en diep, veilig en geborgen bij elkaar.</translation>
    </message>
    <message>
        <source>The Springloader</source>
        <translation>De springveer</translation>
    </message>
    <message>
        <source>You two are always after something new. You also have a knack for giving old things a fresh use, and that spirit keeps your life together lively.</source>
        <translation>Jullie zijn altijd op zoek naar iets nieuws. Jullie weten oude dingen ook handig een tweede leven te geven, en die instelling houdt jullie leven samen levendig.</translation>
    </message>
    <message>
        <source>Toboggan</source>
        <translation>De slee</translation>
    </message>
    <message>
        <source>You race to be first at everything, and the contest keeps you both sharp. Just take care that the race does not pull you in different directions.</source>
        <translation>Jullie willen overal de eerste zijn, en die wedijver houdt jullie allebei scherp. Let er wel op dat de race jullie niet elk een andere kant op trekt.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Je e-mailadres</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Je bericht</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Naam ontvanger</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-mailadres ontvanger</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Vul twee verschillende e-mailadressen in</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Vul een geldig e-mailadres in</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Vul je naam in</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Vul je bericht in</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Vul de naam van de ontvanger in</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Your Couple Sleeping Position is</source>
        <translation>Jullie slaaphouding als stel is</translation>
    </message>
    <message>
        <source>Your Couple Sleeping Position is %1: %2</source>
        <translation>Jullie slaaphouding als stel is %1: %2</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG-afbeeldingen</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>JPEG-afbeeldingen</translation>
    </message>
    <message>
        <source>BMP pictures</source>
        <translation>BMP-afbeeldingen</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>WebP-afbeeldingen</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>Het bestand %1 bestaat al.<byte value="xd"/>Wil je het vervangen?</translation>
    </message>
    <message>
        <source>The result could not be saved as %1<byte value="xd"/>%2</source>
        <translation>De uitslag kon niet worden opgeslagen als %1<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>Het programma draait al</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Er is mogelijk een update voor deze software beschikbaar.<byte value="xd"/>Wil je zoeken naar een update?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Vela Nestpose interprets the sleeping position that you and your partner adopt. Different positions show different sides of one&apos;s personality, so knowing yours helps you analyse the relationship you share.</source>
        <translation>Vela Nestpose duidt de slaaphouding die jij en je lief aannemen. Elke houding toont andere kanten van iemands persoonlijkheid, dus als je jullie houding kent, begrijp je jullie relatie beter.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Bezoek ons op %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Thuiswerken als ondernemer. Begin je eigen internetbedrijf en verdien online geld. Bestel deze software volledig in de huisstijl van je website.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Klik hier voor meer info.</translation>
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
        <translation>Klik hier voor de volgende vraag</translation>
    </message>
    <message>
        <source>Get My Vela Nestpose Result</source>
        <translation>Mijn uitslag bekijken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Online &amp;hulp</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Bezoek ons online</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Zoeken naar &amp;updates</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Over deze software</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doneren</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Geld verdienen</translation>
    </message>
    <message>
        <source>All things mystic, one friendly forum. Visit us at %1</source>
        <translation>Alles over mystiek, één gezellig forum. Bezoek ons op %1</translation>
    </message>
    <message>
        <source>Vela Nestpose gives you the interpretation of the sleeping pose that you and partner adopt. Your sleeping pose is a reflection of the kind of relationship you share.</source>
        <translation>Vela Nestpose geeft je de uitleg van de slaaphouding die jij en je lief aannemen. Jullie slaaphouding weerspiegelt wat voor relatie jullie hebben.</translation>
    </message>
    <message>
        <source>Answer the below question only on your instincts and see what the result has to show!</source>
        <translation>Antwoord puur op gevoel en kijk wat de uitslag laat zien!</translation>
    </message>
    <message>
        <source>Answer the following question</source>
        <translation>Beantwoord de volgende vraag</translation>
    </message>
    <message>
        <source>Your Nestpose Interpretation</source>
        <translation>Jullie Nestpose-uitleg</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation>&amp;Uitslag kopiëren</translation>
    </message>
    <message>
        <source>&amp;Save Result As Picture...</source>
        <translation>Opslaan als &amp;afbeelding...</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Co-brand deze software voor je site.  Meer trouwe bezoekers en verkeer. Zet hier de naam &amp;  link van je site. Zie ‘Help’ voor details.    Klik hier voor meer info over co-branding.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Thuiswerken als ondernemer. Begin je eigen internetbedrijf en verdien online geld. Bestel deze software volledig in de huisstijl van je website. Klik hier voor meer details.</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Bezoek nu %1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Tip een vriend</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Een e-mailadres mag geen spaties bevatten</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Tip &amp;versturen</translation>
    </message>
    <message>
        <source>Download Orivane Softwares</source>
        <translation>Download Orivane Softwares</translation>
    </message>
    <message>
        <source>Click Here To Visit Orivane Softwares</source>
        <translation>Bezoek Orivane Softwares</translation>
    </message>
    <message>
        <source>Orivane Softwares, such as this can be created and maintained only with your support. The best way to support Orivane is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <translation>Orivane Softwares zoals deze bestaan alleen dankzij jouw steun. Je steunt Orivane het best door regelmatig %1 te bezoeken en mee te doen aan de discussies en activiteiten op het forum.</translation>
    </message>
    <message>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <translation>Bezoek %1 regelmatig. Steun %1 door mee te doen aan de discussies en andere activiteiten. Deze programma’s draaien op jouw regelmatige bezoekjes aan %1</translation>
    </message>
    <message>
        <source>%1 is a FREE online discussion forum for all things mystic. To help %1 develop and maintain this software visit Orivane regularly.</source>
        <translation>%1 is een GRATIS onlineforum over alles wat mystiek is. Wil je %1 helpen deze software te onderhouden en verbeteren? Bezoek Orivane dan geregeld.</translation>
    </message>
    <message>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orivane Softwares.</source>
        <translation>%1 heeft je hulp nodig. Je hoeft alleen maar regelmatig %1 te bezoeken en mee te doen aan de discussies en activiteiten, zodat wij meer Orivane Softwares kunnen onderhouden en ontwikkelen.</translation>
    </message>
    <message>
        <source>Vela Nestpose is one member of the Orivane Softwares, a growing family of programs for your desktop. Between them they cover a great many subjects: love and friendship, dreams and their meanings, names and numbers, the stars, colours, symbols and much more.

Every Orivane program is simple, easy to use, fun and informative, made to be enjoyed in a few spare minutes. Try them for yourself, and when you find one you like, share it with your friends and family so that they can enjoy it too. Have fun exploring!</source>
        <translation>Vela Nestpose hoort bij Orivane Softwares, een groeiende familie programma’s voor je computer. Samen behandelen ze een heleboel onderwerpen: liefde en vriendschap, dromen en hun betekenis, namen en getallen, de sterren, kleuren, symbolen en nog veel meer.

Elk Orivane-programma is eenvoudig, leuk en leerzaam, gemaakt voor een paar vrije minuten. Probeer ze uit, en vind je er een leuk, deel het dan met je vrienden en familie, zodat zij er ook van genieten. Veel plezier met ontdekken!</translation>
    </message>
</context>
</TS>
