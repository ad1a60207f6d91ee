<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Quiz</name>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="25"/>
        <source>1. Which texture do you most love to touch?</source>
        <translation>1. Quale consistenza ami toccare di più?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="26"/>
        <source>2. How do you like your trousers or skirts to fit?</source>
        <translation>2. Come ti piace che ti stiano pantaloni o gonne?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="27"/>
        <source>3. Which animal with a pouch is your favourite?</source>
        <translation>3. Qual è il tuo animale con il marsupio preferito?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="28"/>
        <source>4. What is your idea of the perfect fairground attraction?</source>
        <translation>4. Qual è per te l’attrazione perfetta del luna park?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="30"/>
        <source>5. Which kind of people make you most uneasy?</source>
        <translation>5. Che tipo di persone ti mette più a disagio?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="31"/>
        <source>6. Do you own the gear for your favourite pastime?</source>
        <translation>6. Hai un’attrezzatura tua per il tuo hobby preferito?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="32"/>
        <source>7. What is your history at the dentist?</source>
        <translation>7. Com’è la tua storia dal dentista?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="33"/>
        <source>8. What is your favourite way of getting wet?</source>
        <translation>8. Qual è il tuo modo preferito di bagnarti?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="34"/>
        <source>9. Which food can you never resist?</source>
        <translation>9. A quale cibo non sai mai resistere?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="35"/>
        <source>10. You have an evening to yourself. What do you do?</source>
        <translation>10. Hai una serata tutta per te. Che cosa fai?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="36"/>
        <source>11. How did you dance your very first slow dance?</source>
        <translation>11. Come hai ballato il tuo primissimo lento?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="37"/>
        <source>12. Do you like the smell of fresh spray paint?</source>
        <translation>12. Ti piace l’odore della vernice spray fresca?</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="42"/>
        <source>The soft fur of a puppy or a kitten</source>
        <translation>Il pelo morbido di cuccioli e gattini</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="43"/>
        <source>A metal key held until it is warm</source>
        <translation>Una chiave di metallo scaldata in mano</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="44"/>
        <source>Pavement warmed by the afternoon sun</source>
        <translation>Il marciapiede caldo del sole pomeridiano</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="45"/>
        <source>A stick of chalk</source>
        <translation>Un gessetto</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="47"/>
        <source>Roomy around the thighs</source>
        <translation>Comodi sulle cosce</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="48"/>
        <source>A wrap style that opens at the side</source>
        <translation>A portafoglio, con apertura laterale</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="49"/>
        <source>Cut off short, or long legs rolled up</source>
        <translation>Tagliati corti, o lunghi e risvoltati</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="50"/>
        <source>Baggy and wide all the way down</source>
        <translation>Larghi e abbondanti fino in fondo</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="52"/>
        <source>The kangaroo</source>
        <translation>Il canguro</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="53"/>
        <source>The sugar glider</source>
        <translation>Il petauro</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="54"/>
        <source>The opossum</source>
        <translation>L’opossum</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="55"/>
        <source>The hamster, with its stuffed cheek pouches</source>
        <translation>Il criceto, con le guance piene zeppe</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="57"/>
        <source>Anything that spins, like the big wheel</source>
        <translation>Tutto ciò che gira, come la ruota panoramica</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="58"/>
        <source>The water-pistol race</source>
        <translation>Le pistole ad acqua</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="59"/>
        <source>Coins raining down from the sky</source>
        <translation>Monete che piovono dal cielo</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="60"/>
        <source>A cowboy lasso show</source>
        <translation>Uno show col lazo</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="62"/>
        <source>People who walk with stiff, rigid arms</source>
        <translation>Chi cammina con le braccia rigide</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="63"/>
        <source>Clowns with more make-up under their masks</source>
        <translation>Clown con altro trucco sotto la maschera</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="64"/>
        <source>People who hang up wind chimes</source>
        <translation>Chi appende campanelli a vento</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="65"/>
        <source>People whose hugs go on a little too long</source>
        <translation>Chi dà abbracci un po’ troppo lunghi</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="67"/>
        <source>Yes, I bought it second-hand</source>
        <translation>Sì, l’ho comprata usata</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="68"/>
        <source>No, I rent it, and I rarely go out anyway</source>
        <translation>No, la noleggio, e tanto esco poco</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="69"/>
        <source>Yes, it is somewhere in the garage</source>
        <translation>Sì, è da qualche parte in garage</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="70"/>
        <source>Yes, two complete sets</source>
        <translation>Sì, due set completi</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="72"/>
        <source>I have a few fillings</source>
        <translation>Ho qualche otturazione</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="73"/>
        <source>Only the changes that nature made</source>
        <translation>Solo i cambiamenti della natura</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="74"/>
        <source>I fib to the dentist about flossing</source>
        <translation>Mento al dentista sul filo interdentale</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="75"/>
        <source>I wear false teeth</source>
        <translation>Porto la dentiera</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="77"/>
        <source>A dip in the sea or a swimming pool</source>
        <translation>Un tuffo al mare o in piscina</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="78"/>
        <source>A long soak in the tub</source>
        <translation>Un lungo bagno nella vasca</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="79"/>
        <source>A garden hose on a sunny day</source>
        <translation>La canna dell’acqua al sole</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="80"/>
        <source>Getting splashed at an aquarium show</source>
        <translation>Farmi schizzare a uno show di delfini</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="82"/>
        <source>Sweets, chocolate and ice cream</source>
        <translation>Dolci, cioccolato e gelato</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="83"/>
        <source>Cheese</source>
        <translation>Formaggio</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="84"/>
        <source>Anything fried and oily</source>
        <translation>Fritti e cibi unti</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="85"/>
        <source>Whatever happens to be within reach</source>
        <translation>Qualunque cosa sia a portata di mano</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="87"/>
        <source>Eat a quick dinner on my own</source>
        <translation>Cenare in fretta per conto mio</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="88"/>
        <source>Have drinks with someone I have just met</source>
        <translation>Bere qualcosa con qualcuno appena conosciuto</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="89"/>
        <source>Stay in and try out a new way of shaving</source>
        <translation>Stare a casa e provare una nuova rasatura</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="90"/>
        <source>Go to the cinema alone and talk back to the screen</source>
        <translation>Andare al cinema per conto mio e parlare allo schermo</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="92"/>
        <source>Touching only at the shoulders, keeping a gap</source>
        <translation>Solo le spalle si toccano, a distanza</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="93"/>
        <source>Swaying on my own, gazing at the ceiling</source>
        <translation>Dondolando per conto mio, fissando il soffitto</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="94"/>
        <source>Kneading my partner like dough</source>
        <translation>Impastando la mia metà come pane</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="95"/>
        <source>Bouncing off the beat, eyes anywhere else</source>
        <translation>Saltellando fuori tempo, con lo sguardo altrove</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="97"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location filename="../core/quiz/QuizContent.cpp" line="98"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="8"/>
        <source>Bird In Hand</source>
        <translation>Il passerotto</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="9"/>
        <source>You have both known loss, and for one of you this may be a second chance at love. In each other&apos;s arms you feel safe, and every night together is a quiet thank-you for having found each other.</source>
        <translation>Avete conosciuto entrambi la perdita, e per uno di voi questa può essere una seconda occasione d’amore. Abbracciati vi sentite al sicuro, e ogni notte insieme è un grazie sommesso per esservi trovati.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="14"/>
        <source>Classic Spoons</source>
        <translation>A cucchiaio</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="15"/>
        <source>Yours is an easy, well-balanced match. Each of you senses what the other wants before a word is said, and the bond you share runs deeper than others may ever grasp.</source>
        <translation>La vostra è un’intesa facile ed equilibrata. Ognuno intuisce i desideri dell’altro prima che venga detta una parola, e il vostro legame è più profondo di quanto altri possano capire.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="19"/>
        <source>Dormimos</source>
        <translation>Dormimos</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="20"/>
        <source>At first glance you two look like a mismatched pair. Yet you give each other room to be yourselves, and it is exactly your contrast that holds you together.</source>
        <translation>A prima vista sembrate una coppia male assortita. Eppure vi lasciate spazio per essere voi stessi, ed è proprio il vostro contrasto a tenervi uniti.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="24"/>
        <source>Excalibur</source>
        <translation>Excalibur</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="25"/>
        <source>You make a handsome pair. You may cross swords now and then, but even in the middle of a quarrel neither of you forgets that you belong together.</source>
        <translation>Siete una bella coppia. Ogni tanto incrociate le spade, ma anche nel mezzo di una lite nessuno dei due dimentica che siete fatti per stare insieme.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="29"/>
        <source>Fireman&apos;s Carry</source>
        <translation>Presa del pompiere</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="30"/>
        <source>You are completely devoted to each other and trust each other without reserve. The rest of the world matters less, and outsiders may find you hard to get close to.</source>
        <translation>Siete completamente devoti l’uno all’altro e vi fidate senza riserve. Il resto del mondo conta meno, e per gli altri può essere difficile avvicinarvi.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="34"/>
        <source>Paper Dolls</source>
        <translation>Bambole di carta</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="35"/>
        <source>You two need to feel each other near. Time apart makes you restless, and nothing settles you like lying side by side at the end of the day.</source>
        <translation>Voi due avete bisogno di sentirvi vicini. Stare lontani vi rende inquieti, e niente vi rasserena come stare fianco a fianco a fine giornata.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="39"/>
        <source>Pinching Koala and Tree</source>
        <translation>Koala sull’albero</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="40"/>
        <source>You are an adaptable, harmonious couple, and the easy way you have together inspires your friends. No wonder your diary is always full of invitations.</source>
        <translation>Siete una coppia flessibile e armoniosa, e la vostra intesa ispira i vostri amici. Non c’è da stupirsi se la vostra agenda è sempre piena di inviti.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="43"/>
        <source>Running Man</source>
        <translation>Il corridore</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="44"/>
        <source>One of you may doubt how committed the other really is, and trust does not come easily to you. Talk things through, or small misunderstandings may grow into big ones.</source>
        <translation>Forse uno di voi dubita di quanto l’altro ci tenga davvero, e la fiducia non vi viene facile. Parlatene, o piccoli malintesi potrebbero diventare grandi.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="48"/>
        <source>Tandem Cycle</source>
        <translation>Il tandem</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="49"/>
        <source>You are a carefree, cheerful pair with few inhibitions. When trouble comes you meet it with a smile, keep pedalling together and never give up.</source>
        <translation>Siete una coppia spensierata e allegra, con poche inibizioni. I guai li affrontate con un sorriso, continuate a pedalare insieme e non vi arrendete mai.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="52"/>
        <source>Tetherball</source>
        <translation>Palla al palo</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="53"/>
        <source>One of you is a free spirit and the other is more restrained. The compromise you have found works beautifully and brings out the best in both of you.</source>
        <translation>Uno di voi è uno spirito libero, l’altro è più riservato. Il compromesso che avete trovato funziona benissimo e tira fuori il meglio da entrambi.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="56"/>
        <source>The Bubble Blower</source>
        <translation>Bolle di sapone</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="57"/>
        <source>You are always hunting for something new, in food, in clothes and in the way you live. Through all the changes, your partner is the one thing that stays the same.</source>
        <translation>Siete sempre a caccia di novità, a tavola, nel vestire e nel modo di vivere. In mezzo a tutti i cambiamenti, l’altro è l’unica cosa che resta uguale.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="61"/>
        <source>The Cliffhanger</source>
        <translation>Sul precipizio</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="62"/>
        <source>This is the pose that follows a quarrel or a difference of opinion. For now each of you keeps to your own side and waits for time to mend things. It will.</source>
        <translation>È la posa che segue una lite o una divergenza di opinioni. Per ora ognuno resta dalla sua parte e aspetta che il tempo sistemi le cose. Succederà.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="66"/>
        <source>The Colon</source>
        <translation>I due punti</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="67"/>
        <source>Neither of you is at ease in a crowd, and you are both happiest away from company. With each other, though, you feel surprisingly relaxed.</source>
        <translation>Nessuno dei due si trova a suo agio tra la folla, e siete più felici lontano dalla gente. Insieme, però, vi sentite sorprendentemente rilassati.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="71"/>
        <source>The Seatbelt</source>
        <translation>La cintura</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="72"/>
        <source>You are a loving, happy couple who trust each other completely. You sleep long and soundly, feeling safe in each other&apos;s care.</source>
        <translation>Siete una coppia affettuosa e felice che si fida ciecamente. Dormite a lungo e profondamente, sentendovi al sicuro l’uno accanto all’altro.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="75"/>
        <source>The Springloader</source>
        <translation>La molla</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="76"/>
        <source>You two are always after something new. You also have a knack for giving old things a fresh use, and that spirit keeps your life together lively.</source>
        <translation>Voi due siete sempre in cerca di qualcosa di nuovo. Sapete anche dare nuova vita alle cose vecchie, e questo spirito rende vivace la vostra vita insieme.</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="80"/>
        <source>Toboggan</source>
        <translation>Lo slittino</translation>
    </message>
    <message>
        <location filename="../core/quiz/PositionCatalogue.cpp" line="81"/>
        <source>You race to be first at everything, and the contest keeps you both sharp. Just take care that the race does not pull you in different directions.</source>
        <translation>Gareggiate per arrivare primi in tutto, e la sfida vi tiene svegli. Fate solo attenzione che la corsa non vi porti in direzioni diverse.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="62"/>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="67"/>
        <source>Your Email Address</source>
        <translation>La tua email</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="72"/>
        <source>Your Message</source>
        <translation>Il tuo messaggio</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="77"/>
        <source>Friend&apos;s Name</source>
        <translation>Nome dell’amico</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="82"/>
        <source>Friend&apos;s Email Address</source>
        <translation>Email dell’amico</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="88"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Inserisci due indirizzi email diversi</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="93"/>
        <source>Please Enter Proper Email Address</source>
        <translation>Inserisci un indirizzo email valido</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="100"/>
        <source>Please Enter Your Name</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="102"/>
        <source>Please Enter Your Message</source>
        <translation>Inserisci il tuo messaggio</translation>
    </message>
    <message>
        <location filename="../core/referral/TellAFriend.cpp" line="104"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Inserisci il nome del tuo amico</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <location filename="../gui/result/ResultCard.cpp" line="63"/>
        <source>Your Couple Sleeping Position is</source>
        <translation>La vostra posizione nel sonno è</translation>
    </message>
    <message>
        <location filename="../gui/result/ResultSharing.cpp" line="23"/>
        <source>Your Couple Sleeping Position is %1: %2</source>
        <translation>La vostra posizione nel sonno è %1: %2</translation>
    </message>
    <message>
        <location filename="../gui/result/ResultSharing.cpp" line="61"/>
        <source>PNG pictures</source>
        <translation>Immagini PNG</translation>
    </message>
    <message>
        <location filename="../gui/result/ResultSharing.cpp" line="64"/>
        <source>JPEG pictures</source>
        <translation>Immagini JPEG</translation>
    </message>
    <message>
        <location filename="../gui/result/ResultSharing.cpp" line="66"/>
        <source>BMP pictures</source>
        <translation>Immagini BMP</translation>
    </message>
    <message>
        <location filename="../gui/result/ResultSharing.cpp" line="69"/>
        <source>WebP pictures</source>
        <translation>Immagini WebP</translation>
    </message>
    <message>
        <location filename="../gui/result/ResultSharing.cpp" line="127"/>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>Il file %1 esiste già.<byte value="xd"/>Vuoi sostituirlo?</translation>
    </message>
    <message>
        <location filename="../gui/result/ResultSharing.cpp" line="136"/>
        <source>The result could not be saved as %1<byte value="xd"/>%2</source>
        <translation>Impossibile salvare il risultato come %1<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../gui/startup/Startup.cpp" line="76"/>
        <source>Application is already running</source>
        <translation>L’applicazione è già in esecuzione</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../core/settings/UpdateReminder.cpp" line="112"/>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Potrebbe esserci un aggiornamento per questo software.<byte value="xd"/>Vuoi cercare un aggiornamento?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../gui/windows/frmAbout.cpp" line="34"/>
        <source>Vela Nestpose interprets the sleeping position that you and your partner adopt. Different positions show different sides of one&apos;s personality, so knowing yours helps you analyse the relationship you share.</source>
        <translation>Vela Nestpose interpreta la posizione nel sonno che tu e la tua metà assumete. Ogni posizione mostra lati diversi della personalità, quindi conoscere la vostra ti aiuta ad analizzare la vostra relazione.</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmAbout.cpp" line="45"/>
        <source>Click here to visit %1</source>
        <translation>Visitaci su %1</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmAbout.cpp" line="50"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Opportunità di business da casa. Avvia il tuo business su Internet e guadagna online. Ottieni questo software col marchio del tuo sito.</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmAbout.cpp" line="59"/>
        <source>Click here for more details.</source>
        <translation>Maggiori dettagli qui.</translation>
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
        <translation>Clicca qui per la prossima domanda</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="33"/>
        <source>Get My Vela Nestpose Result</source>
        <translation>Il mio risultato Vela Nestpose</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="72"/>
        <location filename="../gui/windows/frmMain.cpp" line="87"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="85"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="90"/>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="92"/>
        <source>&amp;Online Help</source>
        <translation>Aiuto &amp;online</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="94"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitaci online</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="97"/>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Cerca aggiornamenti</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="100"/>
        <source>&amp;About Software</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="103"/>
        <source>&amp;Donate</source>
        <translation>&amp;Dona</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="105"/>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Guadagna online</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="116"/>
        <source>All things mystic, one friendly forum. Visit us at %1</source>
        <translation>Tutto sul mistico, un forum amichevole. Visitaci su %1</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="130"/>
        <source>Vela Nestpose gives you the interpretation of the sleeping pose that you and partner adopt. Your sleeping pose is a reflection of the kind of relationship you share.</source>
        <translation>Vela Nestpose ti dà l’interpretazione della posizione nel sonno che tu e la tua metà assumete. La vostra posizione nel sonno riflette il tipo di rapporto che condividete.</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="139"/>
        <source>Answer the below question only on your instincts and see what the result has to show!</source>
        <translation>Rispondi solo d’istinto e scopri cosa rivela il risultato!</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="147"/>
        <source>Answer the following question</source>
        <translation>Rispondi alla domanda seguente</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="246"/>
        <source>Your Nestpose Interpretation</source>
        <translation>La vostra lettura Nestpose</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="251"/>
        <source>Your Couple Sleeping Position is</source>
        <translation>La vostra posizione nel sonno è</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="279"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="300"/>
        <source>&amp;Copy Result</source>
        <translation>&amp;Copia risultato</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="302"/>
        <source>&amp;Save Result As Picture...</source>
        <translation>&amp;Salva come immagine...</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="330"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Co-brand di questo software per il tuo sito.  Più fedeltà e traffico per il tuo sito. Metti qui nome &amp;  link del tuo sito. Vedi «Aiuto» per i dettagli.    Clicca qui per saperne di più sul co-branding.</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmMain.cpp" line="338"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Opportunità di business da casa. Avvia il tuo business su Internet e guadagna online. Ottieni questo software col marchio del tuo sito. Clicca qui per maggiori dettagli.</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="99"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Visita %1 adesso</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="114"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="120"/>
        <source>Refer A Friend</source>
        <translation>Passaparola</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="156"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>L’indirizzo email non può contenere spazi</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="158"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>Consiglialo &amp;ora</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="165"/>
        <source>Download Orivane Softwares</source>
        <translation>Scarica Orivane Softwares</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="175"/>
        <source>Click Here To Visit Orivane Softwares</source>
        <translation>Visita Orivane Softwares</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="207"/>
        <source>Orivane Softwares, such as this can be created and maintained only with your support. The best way to support Orivane is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <translation>Gli Orivane Softwares come questo possono nascere e vivere solo con il tuo sostegno. Il modo migliore per sostenere Orivane è visitare %1 regolarmente e partecipare alle discussioni e alle altre attività del forum.</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="212"/>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <translation>Visita %1 regolarmente. Sostieni %1 partecipando alle discussioni e alle altre attività. Questi programmi non possono vivere senza le tue visite regolari su %1</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="217"/>
        <source>%1 is a FREE online discussion forum for all things mystic. To help %1 develop and maintain this software visit Orivane regularly.</source>
        <translation>%1 è un forum di discussione GRATUITO sul mondo mistico. Per aiutare %1 a sviluppare e mantenere questo software, visita Orivane regolarmente.</translation>
    </message>
    <message>
        <location filename="../gui/windows/frmNagScreen2.cpp" line="221"/>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orivane Softwares.</source>
        <translation>%1 ha bisogno del tuo aiuto. Ti basta visitare %1 regolarmente e partecipare alle varie discussioni e attività per aiutarci a mantenere e sviluppare altri Orivane Softwares.</translation>
    </message>
</context>
</TS>
