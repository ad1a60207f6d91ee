<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Quiz</name>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="25"/>
        <source>1. Which texture do you most love to touch?</source>
        <translation>1. Welk materiaal voel je het liefst?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="26"/>
        <source>2. How do you like your trousers or skirts to fit?</source>
        <translation>2. Hoe moeten je broeken of rokken zitten?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="27"/>
        <source>3. Which animal with a pouch is your favourite?</source>
        <translation>3. Wat is je favoriete buideldier?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="28"/>
        <source>4. What is your idea of the perfect fairground attraction?</source>
        <translation>4. Wat is voor jou de perfecte kermisattractie?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="30"/>
        <source>5. Which kind of people make you most uneasy?</source>
        <translation>5. Van welke mensen krijg je de kriebels?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="31"/>
        <source>6. Do you own the gear for your favourite pastime?</source>
        <translation>6. Heb je eigen spullen voor je favoriete hobby?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="32"/>
        <source>7. What is your history at the dentist?</source>
        <translation>7. Wat staat er in je tandartsdossier?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="33"/>
        <source>8. What is your favourite way of getting wet?</source>
        <translation>8. Hoe word je het liefst nat?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="34"/>
        <source>9. Which food can you never resist?</source>
        <translation>9. Welk eten kun je nooit weerstaan?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="35"/>
        <source>10. You have an evening to yourself. What do you do?</source>
        <translation>10. Je hebt een avondje voor jezelf. Wat doe je?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="36"/>
        <source>11. How did you dance your very first slow dance?</source>
        <translation>11. Hoe dansde je je allereerste schuifelnummer?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="37"/>
        <source>12. Do you like the smell of fresh spray paint?</source>
        <translation>12. Vind je de geur van verse spuitverf lekker?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="42"/>
        <source>The soft fur of a puppy or a kitten</source>
        <translation>De zachte vacht van een puppy of kitten</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="43"/>
        <source>A metal key held until it is warm</source>
        <translation>Een handwarme metalen sleutel</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="44"/>
        <source>Pavement warmed by the afternoon sun</source>
        <translation>Stoeptegels, warm van de middagzon</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="45"/>
        <source>A stick of chalk</source>
        <translation>Een krijtje</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="47"/>
        <source>Roomy around the thighs</source>
        <translation>Ruim rond de dijen</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="48"/>
        <source>A wrap style that opens at the side</source>
        <translation>Wikkelmodel, open aan de zijkant</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="49"/>
        <source>Cut off short, or long legs rolled up</source>
        <translation>Afgeknipt, of lang met opgerolde pijpen</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="50"/>
        <source>Baggy and wide all the way down</source>
        <translation>Wijd en slobberig tot onderaan</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="52"/>
        <source>The kangaroo</source>
        <translation>De kangoeroe</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="53"/>
        <source>The sugar glider</source>
        <translation>De suikereekhoorn</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="54"/>
        <source>The opossum</source>
        <translation>De opossum</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="55"/>
        <source>The hamster, with its stuffed cheek pouches</source>
        <translation>De hamster, met zijn volle wangzakken</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="57"/>
        <source>Anything that spins, like the big wheel</source>
        <translation>Alles wat draait, zoals het reuzenrad</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="58"/>
        <source>The water-pistol race</source>
        <translation>De waterpistoolrace</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="59"/>
        <source>Coins raining down from the sky</source>
        <translation>Munten die uit de lucht regenen</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="60"/>
        <source>A cowboy lasso show</source>
        <translation>Een cowboy-lassoshow</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="62"/>
        <source>People who walk with stiff, rigid arms</source>
        <translation>Mensen die met stijve armen lopen</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="63"/>
        <source>Clowns with more make-up under their masks</source>
        <translation>Clowns met nog meer schmink onder hun masker</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="64"/>
        <source>People who hang up wind chimes</source>
        <translation>Mensen die windgongen ophangen</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="65"/>
        <source>People whose hugs go on a little too long</source>
        <translation>Mensen die net iets te lang knuffelen</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="67"/>
        <source>Yes, I bought it second-hand</source>
        <translation>Ja, tweedehands gekocht</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="68"/>
        <source>No, I rent it, and I rarely go out anyway</source>
        <translation>Nee, ik huur ze, en ik ga toch zelden uit</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="69"/>
        <source>Yes, it is somewhere in the garage</source>
        <translation>Ja, ze liggen ergens in de garage</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="70"/>
        <source>Yes, two complete sets</source>
        <translation>Ja, twee complete sets</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="72"/>
        <source>I have a few fillings</source>
        <translation>Ik heb een paar vullingen</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="73"/>
        <source>Only the changes that nature made</source>
        <translation>Alleen wat de natuur veranderd heeft</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="74"/>
        <source>I fib to the dentist about flossing</source>
        <translation>Ik jok tegen de tandarts over flossen</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="75"/>
        <source>I wear false teeth</source>
        <translation>Ik heb een kunstgebit</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="77"/>
        <source>A dip in the sea or a swimming pool</source>
        <translation>Een duik in zee of in het zwembad</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="78"/>
        <source>A long soak in the tub</source>
        <translation>Lekker lang in bad</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="79"/>
        <source>A garden hose on a sunny day</source>
        <translation>Een tuinslang op een zonnige dag</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="80"/>
        <source>Getting splashed at an aquarium show</source>
        <translation>Natgespat worden bij een dolfijnenshow</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="82"/>
        <source>Sweets, chocolate and ice cream</source>
        <translation>Snoep, chocola en ijs</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="83"/>
        <source>Cheese</source>
        <translation>Kaas</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="84"/>
        <source>Anything fried and oily</source>
        <translation>Vet en gefrituurd eten</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="85"/>
        <source>Whatever happens to be within reach</source>
        <translation>Wat er toevallig binnen handbereik ligt</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="87"/>
        <source>Eat a quick dinner on my own</source>
        <translation>In mijn eentje snel wat eten</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="88"/>
        <source>Have drinks with someone I have just met</source>
        <translation>Iets drinken met iemand die ik net ken</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="89"/>
        <source>Stay in and try out a new way of shaving</source>
        <translation>Thuis een nieuwe scheermethode uitproberen</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="90"/>
        <source>Go to the cinema alone and talk back to the screen</source>
        <translation>Alleen naar de film en terugpraten tegen het doek</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="92"/>
        <source>Touching only at the shoulders, keeping a gap</source>
        <translation>Alleen schouders tegen elkaar, met afstand</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="93"/>
        <source>Swaying on my own, gazing at the ceiling</source>
        <translation>In mijn eentje wiegen, starend naar het plafond</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="94"/>
        <source>Kneading my partner like dough</source>
        <translation>Mijn lief kneden als deeg</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="95"/>
        <source>Bouncing off the beat, eyes anywhere else</source>
        <translation>Naast de maat huppelen, ogen ergens anders</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="97"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="98"/>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="8"/>
        <source>Bird In Hand</source>
        <translation>Vogel in de hand</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="9"/>
        <source>You have both known loss, and for one of you this may be a second chance at love. In each other&apos;s arms you feel safe, and every night together is a quiet thank-you for having found each other.</source>
        <translation>Jullie hebben allebei verlies gekend, en voor een van jullie is dit misschien een tweede kans op liefde. In elkaars armen voelen jullie je veilig, en elke nacht samen is een stil dankjewel dat jullie elkaar vonden.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="14"/>
        <source>Classic Spoons</source>
        <translation>Lepeltje-lepeltje</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="15"/>
        <source>Yours is an easy, well-balanced match. Each of you senses what the other wants before a word is said, and the bond you share runs deeper than others may ever grasp.</source>
        <translation>Jullie zijn een makkelijk, goed uitgebalanceerd stel. Jullie voelen aan wat de ander wil voor er een woord is gezegd, en jullie band gaat dieper dan anderen ooit zullen begrijpen.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="19"/>
        <source>Dormimos</source>
        <translation>Dormimos</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="20"/>
        <source>At first glance you two look like a mismatched pair. Yet you give each other room to be yourselves, and it is exactly your contrast that holds you together.</source>
        <translation>Op het eerste gezicht lijken jullie een ongelijk stel. Toch geven jullie elkaar de ruimte om jezelf te zijn, en juist jullie verschil houdt jullie bij elkaar.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="24"/>
        <source>Excalibur</source>
        <translation>Excalibur</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="25"/>
        <source>You make a handsome pair. You may cross swords now and then, but even in the middle of a quarrel neither of you forgets that you belong together.</source>
        <translation>Jullie zijn een knap stel. Soms kruisen jullie de degens, maar zelfs midden in een ruzie vergeet geen van beiden dat jullie bij elkaar horen.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="29"/>
        <source>Fireman&apos;s Carry</source>
        <translation>Brandweergreep</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="30"/>
        <source>You are completely devoted to each other and trust each other without reserve. The rest of the world matters less, and outsiders may find you hard to get close to.</source>
        <translation>Jullie zijn volledig toegewijd aan elkaar en vertrouwen elkaar blind. De rest van de wereld telt minder, en buitenstaanders komen maar moeilijk dichtbij.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="34"/>
        <source>Paper Dolls</source>
        <translation>Papieren poppen</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="35"/>
        <source>You two need to feel each other near. Time apart makes you restless, and nothing settles you like lying side by side at the end of the day.</source>
        <translation>Jullie moeten elkaar dichtbij voelen. Apart worden jullie onrustig, en niets brengt jullie zo tot rust als zij aan zij liggen aan het eind van de dag.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="39"/>
        <source>Pinching Koala and Tree</source>
        <translation>Koala in de boom</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="40"/>
        <source>You are an adaptable, harmonious couple, and the easy way you have together inspires your friends. No wonder your diary is always full of invitations.</source>
        <translation>Jullie zijn een flexibel, harmonieus stel, en jullie ontspannen omgang inspireert jullie vrienden. Geen wonder dat jullie agenda altijd vol uitnodigingen staat.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="43"/>
        <source>Running Man</source>
        <translation>Rennende man</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="44"/>
        <source>One of you may doubt how committed the other really is, and trust does not come easily to you. Talk things through, or small misunderstandings may grow into big ones.</source>
        <translation>Een van jullie twijfelt misschien aan de inzet van de ander, en vertrouwen gaat jullie niet makkelijk af. Praat erover, anders groeien kleine misverstanden uit tot grote.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="48"/>
        <source>Tandem Cycle</source>
        <translation>De tandem</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="49"/>
        <source>You are a carefree, cheerful pair with few inhibitions. When trouble comes you meet it with a smile, keep pedalling together and never give up.</source>
        <translation>Jullie zijn een zorgeloos, vrolijk stel met weinig remmingen. Tegenslag vangen jullie op met een glimlach, jullie trappen samen door en geven nooit op.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="52"/>
        <source>Tetherball</source>
        <translation>Bal aan een touw</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="53"/>
        <source>One of you is a free spirit and the other is more restrained. The compromise you have found works beautifully and brings out the best in both of you.</source>
        <translation>Een van jullie is een vrije geest, de ander is wat terughoudender. Het compromis dat jullie vonden werkt prachtig en haalt het beste in jullie allebei naar boven.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="56"/>
        <source>The Bubble Blower</source>
        <translation>De bellenblazer</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="57"/>
        <source>You are always hunting for something new, in food, in clothes and in the way you live. Through all the changes, your partner is the one thing that stays the same.</source>
        <translation>Jullie zijn altijd op zoek naar iets nieuws, in eten, in kleding en in hoe jullie leven. Door alle veranderingen heen is de ander het enige dat hetzelfde blijft.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="61"/>
        <source>The Cliffhanger</source>
        <translation>De cliffhanger</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="62"/>
        <source>This is the pose that follows a quarrel or a difference of opinion. For now each of you keeps to your own side and waits for time to mend things. It will.</source>
        <translation>Dit is de houding na een ruzie of een meningsverschil. Voorlopig blijft ieder aan zijn eigen kant en wacht tot de tijd alles heelt. Dat gaat ook gebeuren.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="66"/>
        <source>The Colon</source>
        <translation>Dubbele punt</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="67"/>
        <source>Neither of you is at ease in a crowd, and you are both happiest away from company. With each other, though, you feel surprisingly relaxed.</source>
        <translation>Geen van jullie voelt zich op zijn gemak in een menigte, en jullie zijn het gelukkigst zonder gezelschap. Samen zijn jullie juist verrassend ontspannen.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="71"/>
        <source>The Seatbelt</source>
        <translation>De gordel</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="72"/>
        <source>You are a loving, happy couple who trust each other completely. You sleep long and soundly, feeling safe in each other&apos;s care.</source>
        <translation>Jullie zijn een liefdevol, gelukkig stel dat elkaar volledig vertrouwt. Jullie slapen lang en diep, veilig in elkaars zorg.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="75"/>
        <source>The Springloader</source>
        <translation>De springveer</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="76"/>
        <source>You two are always after something new. You also have a knack for giving old things a fresh use, and that spirit keeps your life together lively.</source>
        <translation>Jullie zijn altijd op zoek naar iets nieuws. Jullie geven oude dingen ook graag een nieuw leven, en die instelling houdt jullie leven samen levendig.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="80"/>
        <source>Toboggan</source>
        <translation>De slee</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="81"/>
        <source>You race to be first at everything, and the contest keeps you both sharp. Just take care that the race does not pull you in different directions.</source>
        <translation>Jullie willen overal de eerste zijn, en de wedstrijd houdt jullie allebei scherp. Let er wel op dat de race jullie niet elk een andere kant op trekt.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="62"/>
        <source>Your Name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="67"/>
        <source>Your Email Address</source>
        <translation>Je e-mailadres</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="72"/>
        <source>Your Message</source>
        <translation>Je bericht</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="77"/>
        <source>Friend&apos;s Name</source>
        <translation>Naam van je vriend</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="82"/>
        <source>Friend&apos;s Email Address</source>
        <translation>E-mail van je vriend</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="88"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Vul twee verschillende e-mailadressen in</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="93"/>
        <source>Please Enter Proper Email Address</source>
        <translation>Vul een geldig e-mailadres in</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="100"/>
        <source>Please Enter Your Name</source>
        <translation>Vul je naam in</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="102"/>
        <source>Please Enter Your Message</source>
        <translation>Vul je bericht in</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="104"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Vul de naam van je vriend in</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <location filename="../gui/result/ResultCard.cpp" line="63"/>
        <source>Your Couple Sleeping Position is</source>
        <translation>Jullie slaaphouding als stel is</translation>
    </message>
    <message>
        <location filename="../gui/result/ResultSharing.cpp" line="23"/>
        <source>Your Couple Sleeping Position is %1: %2</source>
        <translation>Jullie slaaphouding als stel is %1: %2</translation>
    </message>
    <message>
        <location filename="../gui/result/ResultSharing.cpp" line="61"/>
        <source>PNG pictures</source>
        <translation>PNG-afbeeldingen</translation>
    </message>
    <message>
        <location filename="../gui/result/ResultSharing.cpp" line="64"/>
        <source>JPEG pictures</source>
        <translation>JPEG-afbeeldingen</translation>
    </message>
    <message>
        <location filename="../gui/result/ResultSharing.cpp" line="66"/>
        <source>BMP pictures</source>
        <translation>BMP-afbeeldingen</translation>
    </message>
    <message>
        <location filename="../gui/result/ResultSharing.cpp" line="69"/>
        <source>WebP pictures</source>
        <translation>WebP-afbeeldingen</translation>
    </message>
    <message>
        <location filename="../gui/result/ResultSharing.cpp" line="127"/>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>Het bestand %1 bestaat al.<byte value="xd"/>Wil je het vervangen?</translation>
    </message>
    <message>
        <location filename="../gui/result/ResultSharing.cpp" line="136"/>
        <source>The result could not be saved as %1<byte value="xd"/>%2</source>
        <translation>De uitslag kon niet worden opgeslagen als %1<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../gui/startup/Startup.cpp" line="76"/>
        <source>Application is already running</source>
        <translation>Het programma draait al</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../core/settings/UpdateReminder.cpp" line="112"/>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Er is mogelijk een update voor deze software beschikbaar.<byte value="xd"/>Wil je zoeken naar een update?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../gui/windows/frmAbout.cpp" line="34"/>
        <source>Vela Nestpose interprets the sleeping position that you and your partner adopt. Different positions show different sides of one&apos;s personality, so knowing yours helps you analyse the relationship you share.</source>
        <translation>Vela Nestpose duidt de slaaphouding die jij en je lief aannemen. Elke houding toont andere kanten van iemands persoonlijkheid, dus die van jullie kennen helpt je jullie relatie te begrijpen.</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmAbout.cpp" line="45"/>
        <source>Click here to visit %1</source>
        <translation>Bezoek ons op %1</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmAbout.cpp" line="50"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Thuiswerken als ondernemer. Begin je eigen internetbedrijf en verdien online geld. Krijg deze software volledig in de stijl van je website.</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmAbout.cpp" line="59"/>
        <source>Click here for more details.</source>
        <translation>Meer details hier.</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmAbout.cpp" line="68"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="29"/>
        <source>Click here to go to the next question</source>
        <translation>Klik hier voor de volgende vraag</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="33"/>
        <source>Get My Vela Nestpose Result</source>
        <translation>Mijn uitslag van Vela Nestpose</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="72"/>
        <location filename="../gui/windows/frmMain.cpp" line="87"/>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="85"/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="90"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="92"/>
        <source>&amp;Online Help</source>
        <translation>Online &amp;hulp</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="94"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Bezoek ons online</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="97"/>
        <source>&amp;Check for Software Update</source>
        <translation>Zoeken naar &amp;updates</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="100"/>
        <source>&amp;About Software</source>
        <translation>&amp;Over deze software</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="103"/>
        <source>&amp;Donate</source>
        <translation>&amp;Doneren</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="105"/>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Geld verdienen</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="116"/>
        <source>All things mystic, one friendly forum. Visit us at %1</source>
        <translation>Alles over mystiek, één gezellig forum. Bezoek ons op %1</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="130"/>
        <source>Vela Nestpose gives you the interpretation of the sleeping pose that you and partner adopt. Your sleeping pose is a reflection of the kind of relationship you share.</source>
        <translation>Vela Nestpose geeft je de uitleg van de slaaphouding die jij en je lief aannemen. Jullie slaaphouding weerspiegelt wat voor relatie jullie hebben.</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="139"/>
        <source>Answer the below question only on your instincts and see what the result has to show!</source>
        <translation>Antwoord puur op gevoel en kijk wat de uitslag laat zien!</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="147"/>
        <source>Answer the following question</source>
        <translation>Beantwoord de volgende vraag</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="246"/>
        <source>Your Nestpose Interpretation</source>
        <translation>Jullie Nestpose-uitleg</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="251"/>
        <source>Your Couple Sleeping Position is</source>
        <translation>Jullie slaaphouding als stel is</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="279"/>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="300"/>
        <source>&amp;Copy Result</source>
        <translation>&amp;Uitslag kopiëren</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="302"/>
        <source>&amp;Save Result As Picture...</source>
        <translation>Opslaan als &amp;afbeelding...</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="330"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Co-brand deze software voor je site.  Meer trouwe bezoekers en verkeer naar je site. Zet hier de naam &amp;  link van je site. Zie ‘Help’ voor details.    Klik hier voor meer info over co-branding.</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="338"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Thuiswerken als ondernemer. Begin je eigen internetbedrijf en verdien online geld. Krijg deze software volledig in de stijl van je website. Klik hier voor meer details.</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="99"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Bezoek %1 nu</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="114"/>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="120"/>
        <source>Refer A Friend</source>
        <translation>Aanbevelen</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="156"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>Een e-mailadres mag geen spaties bevatten</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="158"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Nu aanbevelen</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="165"/>
        <source>Download Orivane Softwares</source>
        <translation>Download Orivane Softwares</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="175"/>
        <source>Click Here To Visit Orivane Softwares</source>
        <translation>Bezoek Orivane Softwares</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="207"/>
        <source>Orivane Softwares, such as this can be created and maintained only with your support. The best way to support Orivane is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <translation>Orivane Softwares zoals deze bestaan alleen dankzij jouw steun. Je steunt Orivane het best door regelmatig %1 te bezoeken en mee te doen aan de discussies en activiteiten op het forum.</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="212"/>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <translation>Bezoek %1 regelmatig. Steun %1 door mee te doen aan de discussies en andere activiteiten. Deze programma&apos;s draaien op jouw regelmatige bezoekjes aan %1</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="217"/>
        <source>%1 is a FREE online discussion forum for all things mystic. To help %1 develop and maintain this software visit Orivane regularly.</source>
        <translation>%1 is een GRATIS onlineforum over alles wat mystiek is. Wil je %1 helpen deze software te onderhouden en verbeteren? Bezoek Orivane dan geregeld.</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="221"/>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orivane Softwares.</source>
        <translation>%1 heeft je hulp nodig. Je hoeft alleen maar regelmatig %1 te bezoeken en mee te doen aan de discussies en activiteiten, zodat wij meer Orivane Softwares kunnen onderhouden en ontwikkelen.</translation>
    </message>
</context>
</TS>
