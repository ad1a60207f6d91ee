<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Quiz</name>
    <message>
        <source>1. Which texture do you most love to touch?</source>
        <translation>1. Quelle texture aimez-vous le plus toucher&#xa0;?</translation>
    </message>
    <message>
        <source>2. How do you like your trousers or skirts to fit?</source>
        <translation>2. Quelle coupe aimez-vous pour vos pantalons ou vos jupes&#xa0;?</translation>
    </message>
    <message>
        <source>3. Which animal with a pouch is your favourite?</source>
        <translation>3. Quel est votre animal à poche préféré&#xa0;?</translation>
    </message>
    <message>
        <source>4. What is your idea of the perfect fairground attraction?</source>
        <translation>4. Quelle est pour vous l’attraction foraine idéale&#xa0;?</translation>
    </message>
    <message>
        <source>5. Which kind of people make you most uneasy?</source>
        <translation>5. Qui vous met le plus mal à l’aise&#xa0;?</translation>
    </message>
    <message>
        <source>6. Do you own the gear for your favourite pastime?</source>
        <translation>6. Possédez-vous le matériel de votre loisir préféré&#xa0;?</translation>
    </message>
    <message>
        <source>7. What is your history at the dentist?</source>
        <translation>7. Que raconte votre dossier dentaire&#xa0;?</translation>
    </message>
    <message>
        <source>8. What is your favourite way of getting wet?</source>
        <translation>8. Quelle est votre façon préférée de vous mouiller&#xa0;?</translation>
    </message>
    <message>
        <source>9. Which food can you never resist?</source>
        <translation>9. À quel aliment ne résistez-vous jamais&#xa0;?</translation>
    </message>
    <message>
        <source>10. You have an evening to yourself. What do you do?</source>
        <translation>10. Vous avez une soirée rien qu’à vous. Que faites-vous&#xa0;?</translation>
    </message>
    <message>
        <source>11. How did you dance your very first slow dance?</source>
        <translation>11. Comment avez-vous dansé votre tout premier slow&#xa0;?</translation>
    </message>
    <message>
        <source>12. Do you like the smell of fresh spray paint?</source>
        <translation>12. Aimez-vous l’odeur de la peinture en bombe toute fraîche&#xa0;?</translation>
    </message>
    <message>
        <source>The soft fur of a puppy or a kitten</source>
        <translation>Le pelage doux d’un chiot ou d’un chaton</translation>
    </message>
    <message>
        <source>A metal key held until it is warm</source>
        <translation>Une clé métallique tiédie dans la main</translation>
    </message>
    <message>
        <source>Pavement warmed by the afternoon sun</source>
        <translation>Un trottoir chauffé par le soleil de l’après-midi</translation>
    </message>
    <message>
        <source>A stick of chalk</source>
        <translation>Un bâton de craie</translation>
    </message>
    <message>
        <source>Roomy around the thighs</source>
        <translation>Ample au niveau des cuisses</translation>
    </message>
    <message>
        <source>A wrap style that opens at the side</source>
        <translation>Coupe portefeuille, ouverte sur le côté</translation>
    </message>
    <message>
        <source>Cut off short, or long legs rolled up</source>
        <translation>Coupé court, ou long et retroussé</translation>
    </message>
    <message>
        <source>Baggy and wide all the way down</source>
        <translation>Large et flottant jusqu’en bas</translation>
    </message>
    <message>
        <source>The kangaroo</source>
        <translation>Le kangourou</translation>
    </message>
    <message>
        <source>The sugar glider</source>
        <translation>Le phalanger volant</translation>
    </message>
    <message>
        <source>The opossum</source>
        <translation>L’opossum</translation>
    </message>
    <message>
        <source>The hamster, with its stuffed cheek pouches</source>
        <translation>Le hamster, avec ses bajoues bien remplies</translation>
    </message>
    <message>
        <source>Anything that spins, like the big wheel</source>
        <translation>Tout ce qui tourne, comme la grande roue</translation>
    </message>
    <message>
        <source>The water-pistol race</source>
        <translation>La course au pistolet à eau</translation>
    </message>
    <message>
        <source>Coins raining down from the sky</source>
        <translation>Une pluie de pièces tombée du ciel</translation>
    </message>
    <message>
        <source>A cowboy lasso show</source>
        <translation>Un numéro de cow-boy au lasso</translation>
    </message>
    <message>
        <source>People who walk with stiff, rigid arms</source>
        <translation>Ceux qui marchent les bras tout raides</translation>
    </message>
    <message>
        <source>Clowns with more make-up under their masks</source>
        <translation>Les clowns maquillés même sous leur masque</translation>
    </message>
    <message>
        <source>People who hang up wind chimes</source>
        <translation>Ceux qui accrochent des carillons à vent</translation>
    </message>
    <message>
        <source>People whose hugs go on a little too long</source>
        <translation>Ceux dont les câlins durent un peu trop</translation>
    </message>
    <message>
        <source>Yes, I bought it second-hand</source>
        <translation>Oui, acheté d’occasion</translation>
    </message>
    <message>
        <source>No, I rent it, and I rarely go out anyway</source>
        <translation>Non, je loue, et je sors peu de toute façon</translation>
    </message>
    <message>
        <source>Yes, it is somewhere in the garage</source>
        <translation>Oui, quelque part dans le garage</translation>
    </message>
    <message>
        <source>Yes, two complete sets</source>
        <translation>Oui, deux jeux complets</translation>
    </message>
    <message>
        <source>I have a few fillings</source>
        <translation>J’ai quelques plombages</translation>
    </message>
    <message>
        <source>Only the changes that nature made</source>
        <translation>Seulement ce que la nature a changé</translation>
    </message>
    <message>
        <source>I fib to the dentist about flossing</source>
        <translation>Je mens au dentiste sur le fil dentaire</translation>
    </message>
    <message>
        <source>I wear false teeth</source>
        <translation>Je porte un dentier</translation>
    </message>
    <message>
        <source>A dip in the sea or a swimming pool</source>
        <translation>Une baignade en mer ou à la piscine</translation>
    </message>
    <message>
        <source>A long soak in the tub</source>
        <translation>Un long bain bien chaud</translation>
    </message>
    <message>
        <source>A garden hose on a sunny day</source>
        <translation>Un tuyau d’arrosage au soleil</translation>
    </message>
    <message>
        <source>Getting splashed at an aquarium show</source>
        <translation>Se faire arroser au spectacle de dauphins</translation>
    </message>
    <message>
        <source>Sweets, chocolate and ice cream</source>
        <translation>Bonbons, chocolat et glaces</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Le fromage</translation>
    </message>
    <message>
        <source>Anything fried and oily</source>
        <translation>Les fritures bien grasses</translation>
    </message>
    <message>
        <source>Whatever happens to be within reach</source>
        <translation>Ce qui me tombe sous la main</translation>
    </message>
    <message>
        <source>Eat a quick dinner on my own</source>
        <translation>Dîner sur le pouce en solo</translation>
    </message>
    <message>
        <source>Have drinks with someone I have just met</source>
        <translation>Trinquer avec quelqu’un rencontré à l’instant</translation>
    </message>
    <message>
        <source>Stay in and try out a new way of shaving</source>
        <translation>Rester chez moi et tester un nouveau rasage</translation>
    </message>
    <message>
        <source>Go to the cinema alone and talk back to the screen</source>
        <translation>Aller au ciné en solo et répondre à l’écran</translation>
    </message>
    <message>
        <source>Touching only at the shoulders, keeping a gap</source>
        <translation>En ne touchant que les épaules, à bonne distance</translation>
    </message>
    <message>
        <source>Swaying on my own, gazing at the ceiling</source>
        <translation>En me balançant en solo, les yeux au plafond</translation>
    </message>
    <message>
        <source>Kneading my partner like dough</source>
        <translation>En pétrissant l’autre comme de la pâte à pain</translation>
    </message>
    <message>
        <source>Bouncing off the beat, eyes anywhere else</source>
        <translation>En sautillant à contretemps, le regard ailleurs</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Bird In Hand</source>
        <translation>Oiseau en main</translation>
    </message>
    <message>
        <source>You have both known loss, and for one of you this may be a second chance at love. In each other&apos;s arms you feel safe, and every night together is a quiet thank-you for having found each other.</source>
        <translation>Vous avez tous deux connu la perte, et pour l’un de vous, c’est peut-être une seconde chance en amour. Enlacés, vous vous sentez en sécurité, et chaque nuit est un merci silencieux de vous être trouvés.</translation>
    </message>
    <message>
        <source>Classic Spoons</source>
        <translation>La cuillère</translation>
    </message>
    <message>
        <source>Yours is an easy, well-balanced match. Each of you senses what the other wants before a word is said, and the bond you share runs deeper than others may ever grasp.</source>
        <translation>Vous formez un couple paisible et équilibré. Chacun devine les envies de l’autre avant qu’un mot soit dit, et votre lien est plus profond que d’autres ne le comprendront jamais.</translation>
    </message>
    <message>
        <source>Dormimos</source>
        <translation>Dormimos</translation>
    </message>
    <message>
        <source>At first glance you two look like a mismatched pair. Yet you give each other room to be yourselves, and it is exactly your contrast that holds you together.</source>
        <translation>À première vue, vous semblez mal assortis. Pourtant, vous laissez à chacun la place d’être lui-même, et c’est justement votre contraste qui vous unit.</translation>
    </message>
    <message>
        <source>Excalibur</source>
        <translation>Excalibur</translation>
    </message>
    <message>
        <source>You make a handsome pair. You may cross swords now and then, but even in the middle of a quarrel neither of you forgets that you belong together.</source>
        <translation>Vous formez un beau couple. Il vous arrive de croiser le fer, mais même en pleine dispute, aucun de vous n’oublie que vous êtes faits l’un pour l’autre.</translation>
    </message>
    <message>
        <source>Fireman&apos;s Carry</source>
        <translation>Porté pompier</translation>
    </message>
    <message>
        <source>You are completely devoted to each other and trust each other without reserve. The rest of the world matters less, and outsiders may find you hard to get close to.</source>
        <translation>Vous êtes entièrement dévoués l’un à l’autre et vous vous faites une confiance totale. Le reste du monde compte moins, et les autres ont parfois du mal à vous approcher.</translation>
    </message>
    <message>
        <source>Paper Dolls</source>
        <translation>Poupées de papier</translation>
    </message>
    <message>
        <source>You two need to feel each other near. Time apart makes you restless, and nothing settles you like lying side by side at the end of the day.</source>
        <translation>Vous avez besoin de vous sentir proches. Loin l’un de l’autre, vous tournez en rond, et rien ne vous apaise comme d’être côte à côte le soir venu.</translation>
    </message>
    <message>
        <source>Pinching Koala and Tree</source>
        <translation>Koala agrippé à l’arbre</translation>
    </message>
    <message>
        <source>You are an adaptable, harmonious couple, and the easy way you have together inspires your friends. No wonder your diary is always full of invitations.</source>
        <translation>Vous êtes un couple souple et harmonieux, et votre complicité inspire vos amis. Pas étonnant que votre agenda déborde toujours d’invitations.</translation>
    </message>
    <message>
        <source>Running Man</source>
        <translation>Le coureur</translation>
    </message>
    <message>
        <source>One of you may doubt how committed the other really is, and trust does not come easily to you. Talk things through, or small misunderstandings may grow into big ones.</source>
        <translation>L’un de vous doute peut-être de l’engagement de l’autre, et vous avez du mal à vous faire confiance. Dites-vous les choses, sinon de petits malentendus pourraient prendre de l’ampleur.</translation>
    </message>
    <message>
        <source>Tandem Cycle</source>
        <translation>Le tandem</translation>
    </message>
    <message>
        <source>You are a carefree, cheerful pair with few inhibitions. When trouble comes you meet it with a smile, keep pedalling together and never give up.</source>
        <translation>Vous formez un couple insouciant, joyeux et peu complexé. Dans les coups durs, vous gardez le sourire, pédalez ensemble et ne lâchez jamais rien.</translation>
    </message>
    <message>
        <source>Tetherball</source>
        <translation>Le spirobole</translation>
    </message>
    <message>
        <source>One of you is a free spirit and the other is more restrained. The compromise you have found works beautifully and brings out the best in both of you.</source>
        <translation>L’un de vous est un esprit libre, l’autre plus réservé. Le compromis que vous avez trouvé fonctionne à merveille et fait ressortir le meilleur de vous deux.</translation>
    </message>
    <message>
        <source>The Bubble Blower</source>
        <translation>Le faiseur de bulles</translation>
    </message>
    <message>
        <source>You are always hunting for something new, in food, in clothes and in the way you live. Through all the changes, your partner is the one thing that stays the same.</source>
        <translation>Vous êtes toujours en quête de nouveauté, dans l’assiette, dans la garde-robe comme dans votre façon de vivre. Au milieu de ces changements, votre partenaire reste votre seul point fixe.</translation>
    </message>
    <message>
        <source>The Cliffhanger</source>
        <translation>Au bord du vide</translation>
    </message>
    <message>
        <source>This is the pose that follows a quarrel or a difference of opinion. For now each of you keeps to your own side and waits for time to mend things. It will.</source>
        <translation>C’est la position qui suit une dispute ou un désaccord. Pour l’instant, chacun reste de son côté du lit et laisse le temps arranger les choses. Il y parviendra.</translation>
    </message>
    <message>
        <source>The Colon</source>
        <translation>Deux-points</translation>
    </message>
    <message>
        <source>Neither of you is at ease in a crowd, and you are both happiest away from company. With each other, though, you feel surprisingly relaxed.</source>
        <translation>Ni l’un ni l’autre n’est à l’aise dans la foule, et vous n’êtes jamais aussi heureux que loin du monde. Ensemble, pourtant, vous êtes étonnamment détendus.</translation>
    </message>
    <message>
        <source>The Seatbelt</source>
        <translation>La ceinture</translation>
    </message>
    <message>
        <source>You are a loving, happy couple who trust each other completely. You sleep long and soundly, feeling safe in each other&apos;s care.</source>
        <translation>Vous êtes un couple aimant et heureux, en totale confiance. Vous dormez longtemps et profondément, en sécurité l’un auprès de l’autre.</translation>
    </message>
    <message>
        <source>The Springloader</source>
        <translation>Le ressort</translation>
    </message>
    <message>
        <source>You two are always after something new. You also have a knack for giving old things a fresh use, and that spirit keeps your life together lively.</source>
        <translation>Vous êtes tous deux à l’affût de la nouveauté. Vous savez aussi donner une seconde vie aux vieilles choses, et cet esprit rend votre vie à deux pétillante.</translation>
    </message>
    <message>
        <source>Toboggan</source>
        <translation>La luge</translation>
    </message>
    <message>
        <source>You race to be first at everything, and the contest keeps you both sharp. Just take care that the race does not pull you in different directions.</source>
        <translation>Chacun veut arriver premier en tout, et cette rivalité vous garde tous deux affûtés. Veillez juste à ce que la course ne vous entraîne pas chacun de son côté.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nom de votre ami</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-mail de votre ami</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Veuillez saisir deux adresses e-mail différentes.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Veuillez saisir votre message.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Veuillez saisir le nom de votre ami.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Your Couple Sleeping Position is</source>
        <translation>Votre position de sommeil est</translation>
    </message>
    <message>
        <source>Your Couple Sleeping Position is %1: %2</source>
        <translation>Votre position de sommeil est «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Images PNG</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>Images JPEG</translation>
    </message>
    <message>
        <source>BMP pictures</source>
        <translation>Images BMP</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>Images WebP</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà.<byte value="xd"/>Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The result could not be saved as %1<byte value="xd"/>%2</source>
        <translation>Impossible d’enregistrer le résultat sous %1<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>Le logiciel est déjà lancé.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Une nouvelle version de ce logiciel est peut-être disponible.<byte value="xd"/>Voulez-vous rechercher des mises à jour&#xa0;?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Vela Nestpose interprets the sleeping position that you and your partner adopt. Different positions show different sides of one&apos;s personality, so knowing yours helps you analyse the relationship you share.</source>
        <translation>Vela Nestpose interprète la position de sommeil que vous adoptez avec votre partenaire. Chaque position révèle une autre facette de la personnalité&#xa0;: connaître la vôtre vous aide à analyser votre relation.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Visitez %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Travail à domicile&#xa0;: créez votre activité sur Internet et gagnez de l’argent en ligne. Ce logiciel, tout à l’image de votre site.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>En savoir plus</translation>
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
        <translation>Passer à la question suivante</translation>
    </message>
    <message>
        <source>Get My Vela Nestpose Result</source>
        <translation>Voir mon résultat Vela Nestpose</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Aide en &amp;ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Faire un &amp;don</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Gagner de l’argent en ligne</translation>
    </message>
    <message>
        <source>All things mystic, one friendly forum. Visit us at %1</source>
        <translation>Tout l’ésotérisme, un forum convivial. Retrouvez-nous sur %1</translation>
    </message>
    <message>
        <source>Vela Nestpose gives you the interpretation of the sleeping pose that you and partner adopt. Your sleeping pose is a reflection of the kind of relationship you share.</source>
        <translation>Vela Nestpose interprète la position de sommeil que vous adoptez avec votre partenaire. Votre position de sommeil en dit long sur la relation que vous partagez.</translation>
    </message>
    <message>
        <source>Answer the below question only on your instincts and see what the result has to show!</source>
        <translation>Répondez d’instinct à la question ci-dessous et découvrez ce que révèle le résultat&#xa0;!</translation>
    </message>
    <message>
        <source>Answer the following question</source>
        <translation>Répondez à la question suivante</translation>
    </message>
    <message>
        <source>Your Nestpose Interpretation</source>
        <translation>Votre interprétation Nestpose</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation>&amp;Copier le résultat</translation>
    </message>
    <message>
        <source>&amp;Save Result As Picture...</source>
        <translation>&amp;Enregistrer le résultat en image…</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Associez votre site à ce logiciel.  Fidélisez vos visiteurs, gagnez du trafic. Mettez ici le nom &amp;  le lien de votre site. Voir «&#xa0;Aide&#xa0;».    Cliquez ici pour en savoir plus sur le co-branding.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Travail à domicile&#xa0;: créez votre activité sur Internet et gagnez de l’argent en ligne. Ce logiciel, tout à l’image de votre site. Cliquez ici pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Visitez %1 dès maintenant</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recommander à un ami</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Une adresse e-mail ne peut pas contenir d’espace.</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Recommander &amp;maintenant</translation>
    </message>
    <message>
        <source>Download Orivane Softwares</source>
        <translation>Télécharger Orivane Softwares</translation>
    </message>
    <message>
        <source>Click Here To Visit Orivane Softwares</source>
        <translation>Découvrez les logiciels Orivane</translation>
    </message>
    <message>
        <source>Orivane Softwares, such as this can be created and maintained only with your support. The best way to support Orivane is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <translation>Les logiciels Orivane comme celui-ci ne vivent que grâce à votre soutien. La meilleure façon de soutenir Orivane est de visiter %1 régulièrement et de participer aux discussions et autres activités du forum.</translation>
    </message>
    <message>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <translation>Visitez %1 régulièrement. Soutenez %1 en participant aux discussions et autres activités. Ces logiciels ne peuvent pas être maintenus sans vos visites régulières sur %1.</translation>
    </message>
    <message>
        <source>%1 is a FREE online discussion forum for all things mystic. To help %1 develop and maintain this software visit Orivane regularly.</source>
        <translation>%1 est un forum de discussion GRATUIT consacré à l’ésotérisme. Pour aider %1 à développer et maintenir ce logiciel, visitez Orivane régulièrement.</translation>
    </message>
    <message>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orivane Softwares.</source>
        <translation>%1 a besoin de votre aide. Il vous suffit de visiter %1 régulièrement et de participer aux discussions et activités pour nous aider à maintenir et développer d’autres logiciels Orivane.</translation>
    </message>
    <message>
        <source>Vela Nestpose is one member of the Orivane Softwares, a growing family of programs for your desktop. Between them they cover a great many subjects: love and friendship, dreams and their meanings, names and numbers, the stars, colours, symbols and much more.

Every Orivane program is simple, easy to use, fun and informative, made to be enjoyed in a few spare minutes. Try them for yourself, and when you find one you like, share it with your friends and family so that they can enjoy it too. Have fun exploring!</source>
        <translation>Vela Nestpose fait partie d’Orivane Softwares, une famille grandissante de logiciels pour votre ordinateur. Ensemble, ils abordent une foule de sujets&#xa0;: l’amour et l’amitié, les rêves et leur sens, les prénoms et les nombres, les étoiles, les couleurs, les symboles et bien plus.

Chaque logiciel Orivane est simple, facile à utiliser, amusant et instructif, fait pour quelques minutes de détente. Essayez-les et, quand l’un d’eux vous plaît, partagez-le avec vos amis et votre famille pour qu’ils en profitent aussi. Bonne découverte&#xa0;!</translation>
    </message>
</context>
</TS>
