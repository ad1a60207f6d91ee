<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Quiz</name>
    <message>
        <source>1. Which texture do you most love to touch?</source>
        <translation>1. Che cosa ami di più sentire al tatto?</translation>
    </message>
    <message>
        <source>2. How do you like your trousers or skirts to fit?</source>
        <translation>2. Come ti piace che ti stiano i pantaloni o le gonne?</translation>
    </message>
    <message>
        <source>3. Which animal with a pouch is your favourite?</source>
        <translation>3. Quale animale con il marsupio preferisci?</translation>
    </message>
    <message>
        <source>4. What is your idea of the perfect fairground attraction?</source>
        <translation>4. Qual è per te l’attrazione perfetta del luna park?</translation>
    </message>
    <message>
        <source>5. Which kind of people make you most uneasy?</source>
        <translation>5. Che tipo di persone ti mette più a disagio?</translation>
    </message>
    <message>
        <source>6. Do you own the gear for your favourite pastime?</source>
        <translation>6. Possiedi l’attrezzatura per il tuo passatempo preferito?</translation>
    </message>
    <message>
        <source>7. What is your history at the dentist?</source>
        <translation>7. Che precedenti hai col dentista?</translation>
    </message>
    <message>
        <source>8. What is your favourite way of getting wet?</source>
        <translation>8. Qual è il tuo modo preferito di bagnarti?</translation>
    </message>
    <message>
        <source>9. Which food can you never resist?</source>
        <translation>9. A quale cibo non sai mai resistere?</translation>
    </message>
    <message>
        <source>10. You have an evening to yourself. What do you do?</source>
        <translation>10. Hai una serata tutta per te. Che cosa fai?</translation>
    </message>
    <message>
        <source>11. How did you dance your very first slow dance?</source>
        <translation>11. Come hai ballato il tuo primissimo lento?</translation>
    </message>
    <message>
        <source>12. Do you like the smell of fresh spray paint?</source>
        <translation>12. Ti piace l’odore della vernice spray fresca?</translation>
    </message>
    <message>
        <source>The soft fur of a puppy or a kitten</source>
        <translation>Il pelo morbido di cuccioli e gattini</translation>
    </message>
    <message>
        <source>A metal key held until it is warm</source>
        <translation>Una chiave di metallo scaldata in mano</translation>
    </message>
    <message>
        <source>Pavement warmed by the afternoon sun</source>
        <translation>Il marciapiede scaldato dal sole pomeridiano</translation>
    </message>
    <message>
        <source>A stick of chalk</source>
        <translation>Un gessetto</translation>
    </message>
    <message>
        <source>Roomy around the thighs</source>
        <translation>Comodi sulle cosce</translation>
    </message>
    <message>
        <source>A wrap style that opens at the side</source>
        <translation>A portafoglio, con apertura laterale</translation>
    </message>
    <message>
        <source>Cut off short, or long legs rolled up</source>
        <translation>Tagliati corti, o lunghi e risvoltati</translation>
    </message>
    <message>
        <source>Baggy and wide all the way down</source>
        <translation>Larghi e abbondanti fino in fondo</translation>
    </message>
    <message>
        <source>The kangaroo</source>
        <translation>Il canguro</translation>
    </message>
    <message>
        <source>The sugar glider</source>
        <translation>Il petauro</translation>
    </message>
    <message>
        <source>The opossum</source>
        <translation>L’opossum</translation>
    </message>
    <message>
        <source>The hamster, with its stuffed cheek pouches</source>
        <translation>Il criceto, con le guance piene zeppe</translation>
    </message>
    <message>
        <source>Anything that spins, like the big wheel</source>
        <translation>Tutto ciò che gira, come la ruota panoramica</translation>
    </message>
    <message>
        <source>The water-pistol race</source>
        <translation>La gara con le pistole ad acqua</translation>
    </message>
    <message>
        <source>Coins raining down from the sky</source>
        <translation>Monete che piovono dal cielo</translation>
    </message>
    <message>
        <source>A cowboy lasso show</source>
        <translation>Uno show di cowboy col lazo</translation>
    </message>
    <message>
        <source>People who walk with stiff, rigid arms</source>
        <translation>Chi cammina con le braccia rigide</translation>
    </message>
    <message>
        <source>Clowns with more make-up under their masks</source>
        <translation>Clown truccati anche sotto la maschera</translation>
    </message>
    <message>
        <source>People who hang up wind chimes</source>
        <translation>Chi appende campanelli a vento</translation>
    </message>
    <message>
        <source>People whose hugs go on a little too long</source>
        <translation>Chi dà abbracci un po’ troppo lunghi</translation>
    </message>
    <message>
        <source>Yes, I bought it second-hand</source>
        <translation>Sì, l’ho comprata usata</translation>
    </message>
    <message>
        <source>No, I rent it, and I rarely go out anyway</source>
        <translation>No, la noleggio, e tanto esco poco</translation>
    </message>
    <message>
        <source>Yes, it is somewhere in the garage</source>
        <translation>Sì, è da qualche parte in garage</translation>
    </message>
    <message>
        <source>Yes, two complete sets</source>
        <translation>Sì, due set completi</translation>
    </message>
    <message>
        <source>I have a few fillings</source>
        <translation>Ho qualche otturazione</translation>
    </message>
    <message>
        <source>Only the changes that nature made</source>
        <translation>Solo i ritocchi di madre natura</translation>
    </message>
    <message>
        <source>I fib to the dentist about flossing</source>
        <translation>Mento al dentista sul filo interdentale</translation>
    </message>
    <message>
        <source>I wear false teeth</source>
        <translation>Porto la dentiera</translation>
    </message>
    <message>
        <source>A dip in the sea or a swimming pool</source>
        <translation>Un tuffo al mare o in piscina</translation>
    </message>
    <message>
        <source>A long soak in the tub</source>
        <translation>Un lungo bagno in vasca</translation>
    </message>
    <message>
        <source>A garden hose on a sunny day</source>
        <translation>La canna dell’acqua in una giornata di sole</translation>
    </message>
    <message>
        <source>Getting splashed at an aquarium show</source>
        <translation>Farmi schizzare a uno show di delfini</translation>
    </message>
    <message>
        <source>Sweets, chocolate and ice cream</source>
        <translation>Dolci, cioccolato e gelato</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Formaggio</translation>
    </message>
    <message>
        <source>Anything fried and oily</source>
        <translation>Fritti e cibi unti</translation>
    </message>
    <message>
        <source>Whatever happens to be within reach</source>
        <translation>Qualunque cosa sia a portata di mano</translation>
    </message>
    <message>
        <source>Eat a quick dinner on my own</source>
        <translation>Cenare in fretta per conto mio</translation>
    </message>
    <message>
        <source>Have drinks with someone I have just met</source>
        <translation>Bere qualcosa con qualcuno appena conosciuto</translation>
    </message>
    <message>
        <source>Stay in and try out a new way of shaving</source>
        <translation>Stare a casa e provare un nuovo modo di radermi</translation>
    </message>
    <message>
        <source>Go to the cinema alone and talk back to the screen</source>
        <translation>Andare al cinema per conto mio e parlare allo schermo</translation>
    </message>
    <message>
        <source>Touching only at the shoulders, keeping a gap</source>
        <translation>Toccandoci solo le spalle, a debita distanza</translation>
    </message>
    <message>
        <source>Swaying on my own, gazing at the ceiling</source>
        <translation>Dondolando per conto mio, fissando il soffitto</translation>
    </message>
    <message>
        <source>Kneading my partner like dough</source>
        <translation>Impastando il partner come la pasta del pane</translation>
    </message>
    <message>
        <source>Bouncing off the beat, eyes anywhere else</source>
        <translation>Saltellando fuori tempo, con lo sguardo altrove</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Bird In Hand</source>
        <translation>Il passerotto</translation>
    </message>
    <message>
        <source>You have both known loss, and for one of you this may be a second chance at love. In each other&apos;s arms you feel safe, and every night together is a quiet thank-you for having found each other.</source>
        <translation>Entrambi avete conosciuto una perdita, e per uno di voi questa potrebbe essere una seconda possibilità in amore. Abbracciati vi sentite al sicuro, e ogni notte insieme è un grazie sommesso per esservi trovati.</translation>
    </message>
    <message>
        <source>Classic Spoons</source>
        <translation>A cucchiaio</translation>
    </message>
    <message>
        <source>Yours is an easy, well-balanced match. Each of you senses what the other wants before a word is said, and the bond you share runs deeper than others may ever grasp.</source>
        <translation>La vostra è un’intesa facile ed equilibrata. Ognuno intuisce i desideri dell’altro prima ancora che apra bocca, e il vostro legame è più profondo di quanto gli altri possano mai capire.</translation>
    </message>
    <message>
        <source>Dormimos</source>
        <translation>Dormimos</translation>
    </message>
    <message>
        <source>At first glance you two look like a mismatched pair. Yet you give each other room to be yourselves, and it is exactly your contrast that holds you together.</source>
        <translation>A prima vista sembrate una coppia male assortita. Eppure vi lasciate a vicenda lo spazio per essere voi stessi, e sono proprio le vostre differenze a tenervi uniti.</translation>
    </message>
    <message>
        <source>Excalibur</source>
        <translation>Excalibur</translation>
    </message>
    <message>
        <source>You make a handsome pair. You may cross swords now and then, but even in the middle of a quarrel neither of you forgets that you belong together.</source>
        <translation>Siete una bella coppia. Ogni tanto incrociate le spade, ma anche nel bel mezzo di una lite nessuno dei due dimentica che siete fatti per stare insieme.</translation>
    </message>
    <message>
        <source>Fireman&apos;s Carry</source>
        <translation>Presa del pompiere</translation>
    </message>
    <message>
        <source>You are completely devoted to each other and trust each other without reserve. The rest of the world matters less, and outsiders may find you hard to get close to.</source>
        <translation>Siete completamente devoti l’uno all’altro e vi fidate senza riserve. Il resto del mondo conta meno, e per gli altri può essere difficile avvicinarvi.</translation>
    </message>
    <message>
        <source>Paper Dolls</source>
        <translation>Bambole di carta</translation>
    </message>
    <message>
        <source>You two need to feel each other near. Time apart makes you restless, and nothing settles you like lying side by side at the end of the day.</source>
        <translation>Voi due avete bisogno di sentirvi vicini. Stare lontani vi rende inquieti, e niente vi rasserena come sdraiarvi fianco a fianco a fine giornata.</translation>
    </message>
    <message>
        <source>Pinching Koala and Tree</source>
        <translation>Koala sull’albero</translation>
    </message>
    <message>
        <source>You are an adaptable, harmonious couple, and the easy way you have together inspires your friends. No wonder your diary is always full of invitations.</source>
        <translation>Siete una coppia flessibile e armoniosa, e la vostra intesa è d’ispirazione per gli amici. Non c’è da stupirsi se avete sempre l’agenda piena di inviti.</translation>
    </message>
    <message>
        <source>Running Man</source>
        <translation>Il corridore</translation>
    </message>
    <message>
        <source>One of you may doubt how committed the other really is, and trust does not come easily to you. Talk things through, or small misunderstandings may grow into big ones.</source>
        <translation>Forse uno di voi dubita di quanto l’altro ci tenga davvero, e fidarvi non vi viene facile. Parlatene apertamente, o i piccoli malintesi rischiano di ingigantirsi.</translation>
    </message>
    <message>
        <source>Tandem Cycle</source>
        <translation>Il tandem</translation>
    </message>
    <message>
        <source>You are a carefree, cheerful pair with few inhibitions. When trouble comes you meet it with a smile, keep pedalling together and never give up.</source>
        <translation>Siete una coppia spensierata e allegra, con poche inibizioni. I guai li affrontate con un sorriso, continuate a pedalare insieme e non vi arrendete mai.</translation>
    </message>
    <message>
        <source>Tetherball</source>
        <translation>Palla al palo</translation>
    </message>
    <message>
        <source>One of you is a free spirit and the other is more restrained. The compromise you have found works beautifully and brings out the best in both of you.</source>
        <translation>Uno di voi è uno spirito libero, l’altro è più misurato. Il compromesso che avete trovato funziona benissimo e tira fuori il meglio di entrambi.</translation>
    </message>
    <message>
        <source>The Bubble Blower</source>
        <translation>Bolle di sapone</translation>
    </message>
    <message>
        <source>You are always hunting for something new, in food, in clothes and in the way you live. Through all the changes, your partner is the one thing that stays the same.</source>
        <translation>Siete sempre a caccia di novità, a tavola, nel vestire e nel modo di vivere. In mezzo a tanti cambiamenti, ciascuno di voi è per l’altro l’unica costante.</translation>
    </message>
    <message>
        <source>The Cliffhanger</source>
        <translation>Sul precipizio</translation>
    </message>
    <message>
        <source>This is the pose that follows a quarrel or a difference of opinion. For now each of you keeps to your own side and waits for time to mend things. It will.</source>
        <translation>È la posizione che segue una lite o una divergenza di opinioni. Per ora ognuno resta dalla sua parte del letto e aspetta che il tempo sistemi le cose. Succederà.</translation>
    </message>
    <message>
        <source>The Colon</source>
        <translation>I due punti</translation>
    </message>
    <message>
        <source>Neither of you is at ease in a crowd, and you are both happiest away from company. With each other, though, you feel surprisingly relaxed.</source>
        <translation>Nessuno dei due si trova a suo agio tra la folla, e siete più felici lontano dalla gente. Insieme, però, vi sentite sorprendentemente rilassati.</translation>
    </message>
    <message>
        <source>The Seatbelt</source>
        <translation>La cintura</translation>
    </message>
    <message>
        <source>You are a loving, happy couple who trust each other completely. You sleep long and soundly, feeling safe in each other&apos;s care.</source>
        <translation>Siete una coppia affettuosa e felice che si fida ciecamente. Dormite a lungo e profondamente, sentendovi al sicuro l’uno accanto all’altro.</translation>
    </message>
    <message>
        <source>The Springloader</source>
        <translation>La molla</translation>
    </message>
    <message>
        <source>You two are always after something new. You also have a knack for giving old things a fresh use, and that spirit keeps your life together lively.</source>
        <translation>Voi due siete sempre in cerca di qualcosa di nuovo. Sapete anche riciclare con fantasia le cose vecchie, e questo spirito rende frizzante la vostra vita insieme.</translation>
    </message>
    <message>
        <source>Toboggan</source>
        <translation>Lo slittino</translation>
    </message>
    <message>
        <source>You race to be first at everything, and the contest keeps you both sharp. Just take care that the race does not pull you in different directions.</source>
        <translation>Gareggiate per arrivare primi in tutto, e la sfida vi tiene entrambi in forma. Attenti solo che la corsa non vi trascini in direzioni diverse.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>La tua email</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Il tuo messaggio</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nome dell’amico</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Email dell’amico</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Inserisci due indirizzi email diversi</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Inserisci un indirizzo email valido</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Inserisci il tuo messaggio</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Inserisci il nome del tuo amico</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Your Couple Sleeping Position is</source>
        <translation>La vostra posizione nel sonno è</translation>
    </message>
    <message>
        <source>Your Couple Sleeping Position is %1: %2</source>
        <translation>La vostra posizione nel sonno è %1: %2</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Immagini PNG</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>Immagini JPEG</translation>
    </message>
    <message>
        <source>BMP pictures</source>
        <translation>Immagini BMP</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>Immagini WebP</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>Il file %1 esiste già.<byte value="xd"/>Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>The result could not be saved as %1<byte value="xd"/>%2</source>
        <translation>Impossibile salvare il risultato come %1<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>Il programma è già in esecuzione</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Potrebbe essere disponibile un aggiornamento di questo programma.<byte value="xd"/>Vuoi cercare aggiornamenti?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Vela Nestpose interprets the sleeping position that you and your partner adopt. Different positions show different sides of one&apos;s personality, so knowing yours helps you analyse the relationship you share.</source>
        <translation>Vela Nestpose interpreta la posizione in cui dormite tu e la tua metà. Ogni posizione rivela lati diversi della personalità, quindi conoscere la vostra ti aiuta a capire meglio il rapporto che vi lega.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Visitaci su %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Opportunità di lavoro da casa. Avvia la tua attività su Internet e guadagna online. Personalizza questo programma col marchio del tuo sito.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Clicca qui per i dettagli.</translation>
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
        <translation>Clicca qui per la prossima domanda</translation>
    </message>
    <message>
        <source>Get My Vela Nestpose Result</source>
        <translation>Mostra il mio risultato Vela Nestpose</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Guida &amp;online</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitaci online</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Dona</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Guadagna online</translation>
    </message>
    <message>
        <source>All things mystic, one friendly forum. Visit us at %1</source>
        <translation>Il mondo mistico in un forum amichevole. Visitaci su %1</translation>
    </message>
    <message>
        <source>Vela Nestpose gives you the interpretation of the sleeping pose that you and partner adopt. Your sleeping pose is a reflection of the kind of relationship you share.</source>
        <translation>Vela Nestpose ti offre l’interpretazione della posizione in cui dormite tu e la tua metà. Il modo in cui dormite insieme rispecchia il tipo di rapporto che vi lega.</translation>
    </message>
    <message>
        <source>Answer the below question only on your instincts and see what the result has to show!</source>
        <translation>Rispondi solo d’istinto e scopri cosa rivela il risultato!</translation>
    </message>
    <message>
        <source>Answer the following question</source>
        <translation>Rispondi alla domanda seguente</translation>
    </message>
    <message>
        <source>Your Nestpose Interpretation</source>
        <translation>La vostra interpretazione Nestpose</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation>&amp;Copia risultato</translation>
    </message>
    <message>
        <source>&amp;Save Result As Picture...</source>
        <translation>&amp;Salva risultato come immagine…</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Co-branding di questo programma per il tuo sito.  Più fedeltà e traffico. Metti qui nome &amp;  link del tuo sito. Vedi il menu «Aiuto».    Clicca qui per saperne di più sul co-branding.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Opportunità di lavoro da casa. Avvia la tua attività su Internet e guadagna online. Personalizza questo programma col marchio del tuo sito. Clicca qui per i dettagli.</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Visita %1 adesso</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Passaparola</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>L’indirizzo email non può contenere spazi</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Consiglialo &amp;ora</translation>
    </message>
    <message>
        <source>Download Orivane Softwares</source>
        <translation>Scarica Orivane Softwares</translation>
    </message>
    <message>
        <source>Click Here To Visit Orivane Softwares</source>
        <translation>Visita Orivane Softwares</translation>
    </message>
    <message>
        <source>Orivane Softwares, such as this can be created and maintained only with your support. The best way to support Orivane is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <translation>I programmi Orivane come questo possono nascere e vivere solo grazie al tuo sostegno. Il modo migliore per sostenere Orivane è visitare %1 regolarmente e partecipare alle discussioni e alle altre attività del forum.</translation>
    </message>
    <message>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <translation>Visita %1 regolarmente. Sostieni %1 partecipando alle discussioni e alle altre attività. Questi programmi non possono vivere senza le tue visite regolari a %1</translation>
    </message>
    <message>
        <source>%1 is a FREE online discussion forum for all things mystic. To help %1 develop and maintain this software visit Orivane regularly.</source>
        <translation>%1 è un forum di discussione GRATUITO sul mondo mistico. Per aiutare %1 a sviluppare e mantenere questo programma, visita Orivane regolarmente.</translation>
    </message>
    <message>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orivane Softwares.</source>
        <translation>%1 ha bisogno del tuo aiuto. Ti basta visitare %1 regolarmente e partecipare alle varie discussioni e attività per aiutarci a mantenere e sviluppare altri programmi Orivane.</translation>
    </message>
    <message>
        <source>Vela Nestpose is one member of the Orivane Softwares, a growing family of programs for your desktop. Between them they cover a great many subjects: love and friendship, dreams and their meanings, names and numbers, the stars, colours, symbols and much more.

Every Orivane program is simple, easy to use, fun and informative, made to be enjoyed in a few spare minutes. Try them for yourself, and when you find one you like, share it with your friends and family so that they can enjoy it too. Have fun exploring!</source>
        <translation>Vela Nestpose fa parte di Orivane Softwares, una famiglia di programmi per il tuo desktop che continua a crescere. Insieme trattano moltissimi temi: l’amore e l’amicizia, i sogni e il loro significato, nomi e numeri, le stelle, i colori, i simboli e molto altro.

Ogni programma Orivane è semplice, divertente e istruttivo, fatto per qualche minuto libero. Provali e, quando ne trovi uno che ti piace, condividilo con amici e familiari perché possano divertirsi anche loro. Buona esplorazione!</translation>
    </message>
</context>
</TS>
