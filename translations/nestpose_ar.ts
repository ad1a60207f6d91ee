<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Quiz</name>
    <message>
        <source>1. Which texture do you most love to touch?</source>
        <translation>1. ما أحبّ ملمس إلى يديك؟</translation>
    </message>
    <message>
        <source>2. How do you like your trousers or skirts to fit?</source>
        <translation>2. ما القَصّة المفضّلة لديك للبنطال أو التنورة؟</translation>
    </message>
    <message>
        <source>3. Which animal with a pouch is your favourite?</source>
        <translation>3. ما حيوانك المفضّل من ذوات الجيب؟</translation>
    </message>
    <message>
        <source>4. What is your idea of the perfect fairground attraction?</source>
        <translation>4. ما لعبة الملاهي المثالية في نظرك؟</translation>
    </message>
    <message>
        <source>5. Which kind of people make you most uneasy?</source>
        <translation>5. أيّ صنف من الناس يثير ريبتك أكثر من غيره؟</translation>
    </message>
    <message>
        <source>6. Do you own the gear for your favourite pastime?</source>
        <translation>6. هل لديك عُدّة خاصة بهوايتك المفضّلة؟</translation>
    </message>
    <message>
        <source>7. What is your history at the dentist?</source>
        <translation>7. ماذا في سجلّك عند طبيب الأسنان؟</translation>
    </message>
    <message>
        <source>8. What is your favourite way of getting wet?</source>
        <translation>8. ما طريقتك المفضّلة في التبلّل بالماء؟</translation>
    </message>
    <message>
        <source>9. Which food can you never resist?</source>
        <translation>9. أمام أيّ طعام تنهار مقاومتك دائمًا؟</translation>
    </message>
    <message>
        <source>10. You have an evening to yourself. What do you do?</source>
        <translation>10. أمامك أمسية لك وحدك. ما خطّتك؟</translation>
    </message>
    <message>
        <source>11. How did you dance your very first slow dance?</source>
        <translation>11. كيف رقصت أول رقصة هادئة في حياتك؟</translation>
    </message>
    <message>
        <source>12. Do you like the smell of fresh spray paint?</source>
        <translation>12. هل تعجبك رائحة طلاء البخّاخ المرشوش للتوّ؟</translation>
    </message>
    <message>
        <source>The soft fur of a puppy or a kitten</source>
        <translation>فرو ناعم لجرو أو قطة صغيرة</translation>
    </message>
    <message>
        <source>A metal key held until it is warm</source>
        <translation>مفتاح معدني صار دافئًا في يدي</translation>
    </message>
    <message>
        <source>Pavement warmed by the afternoon sun</source>
        <translation>رصيف دفّأته شمس العصر</translation>
    </message>
    <message>
        <source>A stick of chalk</source>
        <translation>قطعة طباشير</translation>
    </message>
    <message>
        <source>Roomy around the thighs</source>
        <translation>واسعة عند الفخذين</translation>
    </message>
    <message>
        <source>A wrap style that opens at the side</source>
        <translation>قَصّة ملفوفة مفتوحة من الجانب</translation>
    </message>
    <message>
        <source>Cut off short, or long legs rolled up</source>
        <translation>قصيرة، أو طويلة مطويّة الأطراف</translation>
    </message>
    <message>
        <source>Baggy and wide all the way down</source>
        <translation>فضفاضة وواسعة حتى القدمين</translation>
    </message>
    <message>
        <source>The kangaroo</source>
        <translation>الكنغر</translation>
    </message>
    <message>
        <source>The sugar glider</source>
        <translation>منزلق السكر</translation>
    </message>
    <message>
        <source>The opossum</source>
        <translation>الأبوسوم</translation>
    </message>
    <message>
        <source>The hamster, with its stuffed cheek pouches</source>
        <translation>الهامستر بجيوب خدّيه المحشوّة</translation>
    </message>
    <message>
        <source>Anything that spins, like the big wheel</source>
        <translation>كل ما يدور، مثل العجلة الدوّارة</translation>
    </message>
    <message>
        <source>The water-pistol race</source>
        <translation>سباق مسدسات الماء</translation>
    </message>
    <message>
        <source>Coins raining down from the sky</source>
        <translation>قطع نقدية تنهمر من السماء</translation>
    </message>
    <message>
        <source>A cowboy lasso show</source>
        <translation>عرض الكاوبوي باللاسو</translation>
    </message>
    <message>
        <source>People who walk with stiff, rigid arms</source>
        <translation>مَن يمشون بأذرع متصلّبة كالخشب</translation>
    </message>
    <message>
        <source>Clowns with more make-up under their masks</source>
        <translation>مهرّجون يخفون تحت القناع مكياجًا آخر</translation>
    </message>
    <message>
        <source>People who hang up wind chimes</source>
        <translation>مَن يعلّقون أجراس الرياح</translation>
    </message>
    <message>
        <source>People whose hugs go on a little too long</source>
        <translation>مَن يطيلون العناق أكثر من اللازم بقليل</translation>
    </message>
    <message>
        <source>Yes, I bought it second-hand</source>
        <translation>نعم، اشتريتها مستعملة</translation>
    </message>
    <message>
        <source>No, I rent it, and I rarely go out anyway</source>
        <translation>لا، أستأجرها، ونادرًا ما أخرج أصلًا</translation>
    </message>
    <message>
        <source>Yes, it is somewhere in the garage</source>
        <translation>نعم، إنها في مكان ما في المرآب</translation>
    </message>
    <message>
        <source>Yes, two complete sets</source>
        <translation>نعم، عُدّتان كاملتان</translation>
    </message>
    <message>
        <source>I have a few fillings</source>
        <translation>عندي بعض الحشوات</translation>
    </message>
    <message>
        <source>Only the changes that nature made</source>
        <translation>لا شيء سوى ما غيّرته الطبيعة</translation>
    </message>
    <message>
        <source>I fib to the dentist about flossing</source>
        <translation>أكذب كذبة بيضاء بشأن خيط الأسنان</translation>
    </message>
    <message>
        <source>I wear false teeth</source>
        <translation>أضع طقم أسنان</translation>
    </message>
    <message>
        <source>A dip in the sea or a swimming pool</source>
        <translation>غطسة في البحر أو في المسبح</translation>
    </message>
    <message>
        <source>A long soak in the tub</source>
        <translation>حمّام طويل في المغطس</translation>
    </message>
    <message>
        <source>A garden hose on a sunny day</source>
        <translation>خرطوم الحديقة في يوم مشمس</translation>
    </message>
    <message>
        <source>Getting splashed at an aquarium show</source>
        <translation>رشّة ماء في عرض الدلافين</translation>
    </message>
    <message>
        <source>Sweets, chocolate and ice cream</source>
        <translation>الحلوى والشوكولاتة والمثلّجات</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>الجبن</translation>
    </message>
    <message>
        <source>Anything fried and oily</source>
        <translation>كل ما هو مقليّ ودسم</translation>
    </message>
    <message>
        <source>Whatever happens to be within reach</source>
        <translation>أيّ شيء تطوله يدي</translation>
    </message>
    <message>
        <source>Eat a quick dinner on my own</source>
        <translation>أتعشّى على عجل بمفردي</translation>
    </message>
    <message>
        <source>Have drinks with someone I have just met</source>
        <translation>أتناول مشروبًا مع شخص تعرّفت إليه للتوّ</translation>
    </message>
    <message>
        <source>Stay in and try out a new way of shaving</source>
        <translation>أبقى في البيت وأجرّب طريقة جديدة للحلاقة</translation>
    </message>
    <message>
        <source>Go to the cinema alone and talk back to the screen</source>
        <translation>أذهب إلى السينما بمفردي وأجادل الشاشة</translation>
    </message>
    <message>
        <source>Touching only at the shoulders, keeping a gap</source>
        <translation>لم نتلامس إلا بالكتفين، وبيننا مسافة</translation>
    </message>
    <message>
        <source>Swaying on my own, gazing at the ceiling</source>
        <translation>تمايلت بمفردي وعيناي على السقف</translation>
    </message>
    <message>
        <source>Kneading my partner like dough</source>
        <translation>عجنت شريكي في الرقص كأنه عجين</translation>
    </message>
    <message>
        <source>Bouncing off the beat, eyes anywhere else</source>
        <translation>تقافزت خارج الإيقاع وعيناي في مكان آخر</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Bird In Hand</source>
        <translation>عصفور في اليد</translation>
    </message>
    <message>
        <source>You have both known loss, and for one of you this may be a second chance at love. In each other&apos;s arms you feel safe, and every night together is a quiet thank-you for having found each other.</source>
        <translation>كلاكما عرف مرارة الفقد، ولعلّ هذا الحب فرصة ثانية لأحدكما. تجدان الأمان في عناقكما، وكل ليلة تقضيانها معًا شكرٌ صامت على أنكما وجدتما بعضكما.</translation>
    </message>
    <message>
        <source>Classic Spoons</source>
        <translation>الملعقتان</translation>
    </message>
    <message>
        <source>Yours is an easy, well-balanced match. Each of you senses what the other wants before a word is said, and the bond you share runs deeper than others may ever grasp.</source>
        <translation>أنتما ثنائي متوازن ومتفاهم بلا عناء. يشعر كلٌّ منكما بما يريده الآخر قبل أن تُقال كلمة، والرابط بينكما أعمق مما قد يدركه الآخرون يومًا.</translation>
    </message>
    <message>
        <source>Dormimos</source>
        <translation>دورميموس</translation>
    </message>
    <message>
        <source>At first glance you two look like a mismatched pair. Yet you give each other room to be yourselves, and it is exactly your contrast that holds you together.</source>
        <translation>تبدوان للوهلة الأولى ثنائيًا غير متجانس. لكنّ كلًّا منكما يترك للآخر مساحة ليكون على طبيعته، واختلافكما هذا تحديدًا هو ما يجمعكما.</translation>
    </message>
    <message>
        <source>Excalibur</source>
        <translation>إكسكاليبر</translation>
    </message>
    <message>
        <source>You make a handsome pair. You may cross swords now and then, but even in the middle of a quarrel neither of you forgets that you belong together.</source>
        <translation>أنتما ثنائي جميل. قد تُشهران سيفيكما من حين لآخر، لكن لا أحد منكما ينسى، حتى في عزّ الخلاف، أنكما خُلقتما لبعضكما.</translation>
    </message>
    <message>
        <source>Fireman&apos;s Carry</source>
        <translation>حَمْلة الإطفائي</translation>
    </message>
    <message>
        <source>You are completely devoted to each other and trust each other without reserve. The rest of the world matters less, and outsiders may find you hard to get close to.</source>
        <translation>إخلاصكما لبعضكما تامّ، وثقتكما ببعضكما بلا تحفّظ. وبقية العالم أقلّ شأنًا، وقد يصعب على الغرباء الاقتراب منكما.</translation>
    </message>
    <message>
        <source>Paper Dolls</source>
        <translation>الدمى الورقية</translation>
    </message>
    <message>
        <source>You two need to feel each other near. Time apart makes you restless, and nothing settles you like lying side by side at the end of the day.</source>
        <translation>تحتاجان إلى الشعور بقرب بعضكما. يُقلقكما البعد، ولا شيء يهدّئكما مثل الاستلقاء جنبًا إلى جنب في آخر النهار.</translation>
    </message>
    <message>
        <source>Pinching Koala and Tree</source>
        <translation>كوالا على الشجرة</translation>
    </message>
    <message>
        <source>You are an adaptable, harmonious couple, and the easy way you have together inspires your friends. No wonder your diary is always full of invitations.</source>
        <translation>أنتما ثنائي مرن ومتناغم، وانسجامكما السلس يُلهم أصدقاءكما. لا عجب أن جدول مواعيدكما مزدحم بالدعوات دائمًا.</translation>
    </message>
    <message>
        <source>Running Man</source>
        <translation>العدّاء</translation>
    </message>
    <message>
        <source>One of you may doubt how committed the other really is, and trust does not come easily to you. Talk things through, or small misunderstandings may grow into big ones.</source>
        <translation>ربما يشكّ أحدكما في مدى التزام الآخر، والثقة لا تأتيكما بسهولة. تحدّثا بصراحة، وإلا تحوّل سوء الفهم الصغير إلى خلاف كبير.</translation>
    </message>
    <message>
        <source>Tandem Cycle</source>
        <translation>الدرّاجة الثنائية</translation>
    </message>
    <message>
        <source>You are a carefree, cheerful pair with few inhibitions. When trouble comes you meet it with a smile, keep pedalling together and never give up.</source>
        <translation>أنتما ثنائي مرح خالٍ من الهموم وقليل التحفّظ. تستقبلان المتاعب بابتسامة، وتواصلان قيادة درّاجتكما معًا ولا تستسلمان أبدًا.</translation>
    </message>
    <message>
        <source>Tetherball</source>
        <translation>الكرة المربوطة</translation>
    </message>
    <message>
        <source>One of you is a free spirit and the other is more restrained. The compromise you have found works beautifully and brings out the best in both of you.</source>
        <translation>أحدكما روح حرّة والآخر أكثر تحفّظًا. والحلّ الوسط الذي توصّلتما إليه ناجح تمامًا، ويُخرج أفضل ما فيكما.</translation>
    </message>
    <message>
        <source>The Bubble Blower</source>
        <translation>نافخ الفقاعات</translation>
    </message>
    <message>
        <source>You are always hunting for something new, in food, in clothes and in the way you live. Through all the changes, your partner is the one thing that stays the same.</source>
        <translation>تبحثان دائمًا عن الجديد: في الطعام والملابس وأسلوب الحياة. ووسط كل هذا التغيير، يبقى كلٌّ منكما للآخر الثابتَ الوحيد.</translation>
    </message>
    <message>
        <source>The Cliffhanger</source>
        <translation>على حافة الهاوية</translation>
    </message>
    <message>
        <source>This is the pose that follows a quarrel or a difference of opinion. For now each of you keeps to your own side and waits for time to mend things. It will.</source>
        <translation>هذه وضعية ما بعد الشجار أو الخلاف في الرأي. يلزم كلٌّ منكما جانبه الآن، بانتظار أن يُصلح الوقت ما بينكما. وسيفعل.</translation>
    </message>
    <message>
        <source>The Colon</source>
        <translation>النقطتان</translation>
    </message>
    <message>
        <source>Neither of you is at ease in a crowd, and you are both happiest away from company. With each other, though, you feel surprisingly relaxed.</source>
        <translation>لا يرتاح أيٌّ منكما وسط الزحام، وأسعد أوقاتكما بعيدًا عن الناس. لكنّكما تجدان معًا راحة مدهشة.</translation>
    </message>
    <message>
        <source>The Seatbelt</source>
        <translation>حزام الأمان</translation>
    </message>
    <message>
        <source>You are a loving, happy couple who trust each other completely. You sleep long and soundly, feeling safe in each other&apos;s care.</source>
        <translation>أنتما ثنائي محبّ وسعيد، يثق كلٌّ منكما بالآخر ثقة تامة. تنامان طويلًا وبعمق، وتشعران بالأمان في رعاية بعضكما.</translation>
    </message>
    <message>
        <source>The Springloader</source>
        <translation>النابض</translation>
    </message>
    <message>
        <source>You two are always after something new. You also have a knack for giving old things a fresh use, and that spirit keeps your life together lively.</source>
        <translation>تسعيان دائمًا وراء كل جديد. ولديكما موهبة في منح الأشياء القديمة حياة جديدة، وهذه الروح تُبقي أيامكما معًا نابضة بالحيوية.</translation>
    </message>
    <message>
        <source>Toboggan</source>
        <translation>الزلّاجة</translation>
    </message>
    <message>
        <source>You race to be first at everything, and the contest keeps you both sharp. Just take care that the race does not pull you in different directions.</source>
        <translation>تتسابقان على الصدارة في كل شيء، وهذا التنافس يشحذ همّتكما معًا. لكن احرصا ألّا يأخذكما السباق في اتجاهين مختلفين.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>رسالتك</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>اسم المستلم</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>بريد المستلم الإلكتروني</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>الرجاء إدخال عنوانَي بريد إلكتروني مختلفين.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>الرجاء إدخال عنوان بريد إلكتروني صحيح.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>الرجاء إدخال اسمك.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>الرجاء إدخال رسالتك.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>الرجاء إدخال اسم المستلم.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Your Couple Sleeping Position is</source>
        <translation>وضعية نومكما هي</translation>
    </message>
    <message>
        <source>Your Couple Sleeping Position is %1: %2</source>
        <translation>وضعية نومكما هي «%1»: %2</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>صور PNG</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>صور JPEG</translation>
    </message>
    <message>
        <source>BMP pictures</source>
        <translation>صور BMP</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>صور WebP</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>الملف %1 موجود مسبقًا.<byte value="xd"/>هل نستبدله؟</translation>
    </message>
    <message>
        <source>The result could not be saved as %1<byte value="xd"/>%2</source>
        <translation>تعذّر حفظ النتيجة باسم %1<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>البرنامج قيد التشغيل بالفعل.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>ربما يتوفر تحديث لهذا البرنامج.<byte value="xd"/>هل نتحقق من وجود تحديثات؟</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Vela Nestpose interprets the sleeping position that you and your partner adopt. Different positions show different sides of one&apos;s personality, so knowing yours helps you analyse the relationship you share.</source>
        <translation>يفسّر Vela Nestpose وضعية النوم التي تتخذانها أنت ونصفك الآخر. فكل وضعية تكشف جانبًا مختلفًا من الشخصية، ومعرفة وضعيتكما تساعدك على تحليل العلاقة التي تجمعكما.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>ننتظرك على %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>فرصة عمل من المنزل: مشروعك الخاص على الإنترنت يُكسبك المال. ويمكنك الحصول على هذا البرنامج بعلامة موقعك التجارية وحدها.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>المزيد من التفاصيل</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Click here to go to the next question</source>
        <translation>الانتقال إلى السؤال التالي</translation>
    </message>
    <message>
        <source>Get My Vela Nestpose Result</source>
        <translation>عرض نتيجتي</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;تعليمات</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;تعليمات عبر الإنترنت</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;زيارة موقعنا</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>التحقق من &amp;وجود تحديثات</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;حول البرنامج</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>ت&amp;برّع</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>ال&amp;ربح عبر الإنترنت</translation>
    </message>
    <message>
        <source>All things mystic, one friendly forum. Visit us at %1</source>
        <translation>عالم الغموض كله في منتدى واحد ودود. ننتظرك على %1</translation>
    </message>
    <message>
        <source>Vela Nestpose gives you the interpretation of the sleeping pose that you and partner adopt. Your sleeping pose is a reflection of the kind of relationship you share.</source>
        <translation>يقدّم لك Vela Nestpose تفسير وضعية النوم التي تتخذانها أنت ونصفك الآخر. فوضعية نومكما مرآة لنوع العلاقة التي تجمعكما.</translation>
    </message>
    <message>
        <source>Answer the below question only on your instincts and see what the result has to show!</source>
        <translation>لتكن إجابتك عن السؤال أدناه بالحدس وحده، ولنرَ ما ستكشفه النتيجة!</translation>
    </message>
    <message>
        <source>Answer the following question</source>
        <translation>إليك السؤال التالي</translation>
    </message>
    <message>
        <source>Your Nestpose Interpretation</source>
        <translation>تفسير Vela Nestpose لكما</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation>&amp;نسخ النتيجة</translation>
    </message>
    <message>
        <source>&amp;Save Result As Picture...</source>
        <translation>حفظ النتيجة في &amp;صورة...</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>يمكنك إضافة علامة موقعك إلى هذا البرنامج.  ولاء أكبر وزيارات أكثر لموقعك. هنا مكانٌ لاسم موقعك ورابطه. التفاصيل في قائمة «تعليمات».    المزيد عن العلامة المشتركة هنا.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>فرصة عمل من المنزل: مشروعك الخاص على الإنترنت يُكسبك المال. ويمكنك الحصول على هذا البرنامج بعلامة موقعك التجارية وحدها. المزيد من التفاصيل هنا.</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Vela Nestpose is one member of the Orivane Softwares, a growing family of programs for your desktop. Between them they cover a great many subjects: love and friendship, dreams and their meanings, names and numbers, the stars, colours, symbols and much more.

Every Orivane program is simple, easy to use, fun and informative, made to be enjoyed in a few spare minutes. Try them for yourself, and when you find one you like, share it with your friends and family so that they can enjoy it too. Have fun exploring!</source>
        <translation>برنامج Vela Nestpose واحد من Orivane Softwares، وهي عائلة متنامية من برامج سطح المكتب. وتغطي هذه البرامج معًا موضوعات كثيرة: الحب والصداقة، والأحلام ومعانيها، والأسماء والأرقام، والنجوم، والألوان، والرموز، وغير ذلك الكثير.

كل برنامج من Orivane بسيط وسهل الاستخدام، ممتع ومفيد، صُمّم لتمضية بضع دقائق من وقت الفراغ. والتجربة خير برهان، وإن أعجبك أحدها فمشاركته مع أصدقائك وعائلتك تُسعدهم به أيضًا. استكشافًا ممتعًا!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>زيارة %1 الآن</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>دعوة صديق</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>لا يمكن أن يحتوي عنوان البريد الإلكتروني على مسافات.</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>إرسال ال&amp;دعوة الآن</translation>
    </message>
    <message>
        <source>Download Orivane Softwares</source>
        <translation>تنزيل Orivane Softwares</translation>
    </message>
    <message>
        <source>Click Here To Visit Orivane Softwares</source>
        <translation>زيارة موقع Orivane Softwares</translation>
    </message>
    <message>
        <source>Orivane Softwares, such as this can be created and maintained only with your support. The best way to support Orivane is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <translation>برامج Orivane مثل هذا البرنامج لا تُصنع ولا تستمر إلا بدعمك. وأفضل طريقة لدعم Orivane هي زيارة %1 بانتظام والمشاركة في النقاشات والأنشطة الأخرى في المنتدى.</translation>
    </message>
    <message>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <translation>منتدى %1 بانتظار زياراتك المنتظمة، ومشاركتك في نقاشات %1 وأنشطته خير دعم له. فلا يمكن دعم هذه البرامج وصيانتها من دون زياراتك المنتظمة إلى %1.</translation>
    </message>
    <message>
        <source>%1 is a FREE online discussion forum for all things mystic. To help %1 develop and maintain this software visit Orivane regularly.</source>
        <translation>منتدى %1 مساحة نقاش مجانية تمامًا عبر الإنترنت لكل ما يخص عالم الغموض. وزياراتك المنتظمة إلى Orivane تساعد %1 على تطوير هذا البرنامج وصيانته.</translation>
    </message>
    <message>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orivane Softwares.</source>
        <translation>يحتاج %1 إلى مساعدتك. وكل المطلوب منك زيارة %1 بانتظام والمشاركة في نقاشاته وأنشطته المختلفة، فهذا ما يساعدنا على صيانة برامج Orivane وتطوير المزيد منها.</translation>
    </message>
</context>
</TS>
