<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Quiz</name>
    <message>
        <source>1. Which texture do you most love to touch?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. How do you like your trousers or skirts to fit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Which animal with a pouch is your favourite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. What is your idea of the perfect fairground attraction?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Which kind of people make you most uneasy?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Do you own the gear for your favourite pastime?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. What is your history at the dentist?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. What is your favourite way of getting wet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9. Which food can you never resist?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10. You have an evening to yourself. What do you do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11. How did you dance your very first slow dance?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12. Do you like the smell of fresh spray paint?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The soft fur of a puppy or a kitten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A metal key held until it is warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pavement warmed by the afternoon sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A stick of chalk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roomy around the thighs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A wrap style that opens at the side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut off short, or long legs rolled up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baggy and wide all the way down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kangaroo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sugar glider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The opossum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hamster, with its stuffed cheek pouches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anything that spins, like the big wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The water-pistol race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coins raining down from the sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cowboy lasso show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People who walk with stiff, rigid arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clowns with more make-up under their masks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People who hang up wind chimes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People whose hugs go on a little too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, I bought it second-hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No, I rent it, and I rarely go out anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, it is somewhere in the garage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, two complete sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have a few fillings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the changes that nature made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I fib to the dentist about flossing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I wear false teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dip in the sea or a swimming pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A long soak in the tub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A garden hose on a sunny day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting splashed at an aquarium show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweets, chocolate and ice cream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anything fried and oily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whatever happens to be within reach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eat a quick dinner on my own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have drinks with someone I have just met</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay in and try out a new way of shaving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the cinema alone and talk back to the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touching only at the shoulders, keeping a gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swaying on my own, gazing at the ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kneading my partner like dough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bouncing off the beat, eyes anywhere else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bird In Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have both known loss, and for one of you this may be a second chance at love. In each other&apos;s arms you feel safe, and every night together is a quiet thank-you for having found each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic Spoons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yours is an easy, well-balanced match. Each of you senses what the other wants before a word is said, and the bond you share runs deeper than others may ever grasp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dormimos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At first glance you two look like a mismatched pair. Yet you give each other room to be yourselves, and it is exactly your contrast that holds you together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excalibur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You make a handsome pair. You may cross swords now and then, but even in the middle of a quarrel neither of you forgets that you belong together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fireman&apos;s Carry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are completely devoted to each other and trust each other without reserve. The rest of the world matters less, and outsiders may find you hard to get close to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper Dolls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You two need to feel each other near. Time apart makes you restless, and nothing settles you like lying side by side at the end of the day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinching Koala and Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are an adaptable, harmonious couple, and the easy way you have together inspires your friends. No wonder your diary is always full of invitations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of you may doubt how committed the other really is, and trust does not come easily to you. Talk things through, or small misunderstandings may grow into big ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tandem Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are a carefree, cheerful pair with few inhibitions. When trouble comes you meet it with a smile, keep pedalling together and never give up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tetherball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of you is a free spirit and the other is more restrained. The compromise you have found works beautifully and brings out the best in both of you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Bubble Blower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are always hunting for something new, in food, in clothes and in the way you live. Through all the changes, your partner is the one thing that stays the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Cliffhanger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the pose that follows a quarrel or a difference of opinion. For now each of you keeps to your own side and waits for time to mend things. It will.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Colon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neither of you is at ease in a crowd, and you are both happiest away from company. With each other, though, you feel surprisingly relaxed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Seatbelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are a loving, happy couple who trust each other completely. You sleep long and soundly, feeling safe in each other&apos;s care.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Springloader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You two are always after something new. You also have a knack for giving old things a fresh use, and that spirit keeps your life together lively.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toboggan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You race to be first at everything, and the contest keeps you both sharp. Just take care that the race does not pull you in different directions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Your Couple Sleeping Position is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Couple Sleeping Position is %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result could not be saved as %1<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Vela Nestpose interprets the sleeping position that you and your partner adopt. Different positions show different sides of one&apos;s personality, so knowing yours helps you analyse the relationship you share.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Click here to go to the next question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get My Vela Nestpose Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All things mystic, one friendly forum. Visit us at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vela Nestpose gives you the interpretation of the sleeping pose that you and partner adopt. Your sleeping pose is a reflection of the kind of relationship you share.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer the below question only on your instincts and see what the result has to show!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer the following question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Nestpose Interpretation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Result As Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Vela Nestpose is one member of the Orivane Softwares, a growing family of programs for your desktop. Between them they cover a great many subjects: love and friendship, dreams and their meanings, names and numbers, the stars, colours, symbols and much more.

Every Orivane program is simple, easy to use, fun and informative, made to be enjoyed in a few spare minutes. Try them for yourself, and when you find one you like, share it with your friends and family so that they can enjoy it too. Have fun exploring!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Orivane Softwares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Visit Orivane Softwares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orivane Softwares, such as this can be created and maintained only with your support. The best way to support Orivane is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a FREE online discussion forum for all things mystic. To help %1 develop and maintain this software visit Orivane regularly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orivane Softwares.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
