<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Quiz</name>
    <message>
        <source>1. Which texture do you most love to touch?</source>
        <translation>1. Что вам приятнее всего на ощупь?</translation>
    </message>
    <message>
        <source>2. How do you like your trousers or skirts to fit?</source>
        <translation>2. Как должны сидеть ваши брюки или юбки?</translation>
    </message>
    <message>
        <source>3. Which animal with a pouch is your favourite?</source>
        <translation>3. Какое животное с сумкой вам милее всего?</translation>
    </message>
    <message>
        <source>4. What is your idea of the perfect fairground attraction?</source>
        <translation>4. Какой аттракцион вы считаете идеальным?</translation>
    </message>
    <message>
        <source>5. Which kind of people make you most uneasy?</source>
        <translation>5. Кто вас больше всего настораживает?</translation>
    </message>
    <message>
        <source>6. Do you own the gear for your favourite pastime?</source>
        <translation>6. У вас есть снаряжение для любимого хобби?</translation>
    </message>
    <message>
        <source>7. What is your history at the dentist?</source>
        <translation>7. Что о вас знает стоматолог?</translation>
    </message>
    <message>
        <source>8. What is your favourite way of getting wet?</source>
        <translation>8. Какие водные процедуры вам милее?</translation>
    </message>
    <message>
        <source>9. Which food can you never resist?</source>
        <translation>9. Какая еда — ваша слабость?</translation>
    </message>
    <message>
        <source>10. You have an evening to yourself. What do you do?</source>
        <translation>10. У вас свободный вечер. Чем займётесь?</translation>
    </message>
    <message>
        <source>11. How did you dance your very first slow dance?</source>
        <translation>11. Как вы танцевали свой первый медляк?</translation>
    </message>
    <message>
        <source>12. Do you like the smell of fresh spray paint?</source>
        <translation>12. Вам нравится запах краски из баллончика?</translation>
    </message>
    <message>
        <source>The soft fur of a puppy or a kitten</source>
        <translation>Шёрстка щенка или котёнка</translation>
    </message>
    <message>
        <source>A metal key held until it is warm</source>
        <translation>Ключ, согретый в ладони</translation>
    </message>
    <message>
        <source>Pavement warmed by the afternoon sun</source>
        <translation>Асфальт, нагретый дневным солнцем</translation>
    </message>
    <message>
        <source>A stick of chalk</source>
        <translation>Кусочек мела</translation>
    </message>
    <message>
        <source>Roomy around the thighs</source>
        <translation>Свободно в бёдрах</translation>
    </message>
    <message>
        <source>A wrap style that opens at the side</source>
        <translation>На запах, с разрезом сбоку</translation>
    </message>
    <message>
        <source>Cut off short, or long legs rolled up</source>
        <translation>Обрезаны или подвёрнуты</translation>
    </message>
    <message>
        <source>Baggy and wide all the way down</source>
        <translation>Мешковато, широко донизу</translation>
    </message>
    <message>
        <source>The kangaroo</source>
        <translation>Кенгуру</translation>
    </message>
    <message>
        <source>The sugar glider</source>
        <translation>Сахарная летяга</translation>
    </message>
    <message>
        <source>The opossum</source>
        <translation>Опоссум</translation>
    </message>
    <message>
        <source>The hamster, with its stuffed cheek pouches</source>
        <translation>Хомяк с набитыми защёчными мешками</translation>
    </message>
    <message>
        <source>Anything that spins, like the big wheel</source>
        <translation>Всё, что крутится, как чёртово колесо</translation>
    </message>
    <message>
        <source>The water-pistol race</source>
        <translation>Водяной тир</translation>
    </message>
    <message>
        <source>Coins raining down from the sky</source>
        <translation>Дождь из монет</translation>
    </message>
    <message>
        <source>A cowboy lasso show</source>
        <translation>Шоу ковбоев с лассо</translation>
    </message>
    <message>
        <source>People who walk with stiff, rigid arms</source>
        <translation>Те, кто ходит, не сгибая рук</translation>
    </message>
    <message>
        <source>Clowns with more make-up under their masks</source>
        <translation>Клоуны, у которых и под маской грим</translation>
    </message>
    <message>
        <source>People who hang up wind chimes</source>
        <translation>Те, кто вешает музыку ветра</translation>
    </message>
    <message>
        <source>People whose hugs go on a little too long</source>
        <translation>Те, кто обнимает чуть дольше нужного</translation>
    </message>
    <message>
        <source>Yes, I bought it second-hand</source>
        <translation>Да, куплено с рук</translation>
    </message>
    <message>
        <source>No, I rent it, and I rarely go out anyway</source>
        <translation>Нет, беру напрокат, и то нечасто</translation>
    </message>
    <message>
        <source>Yes, it is somewhere in the garage</source>
        <translation>Да, где-то в гараже лежит</translation>
    </message>
    <message>
        <source>Yes, two complete sets</source>
        <translation>Да, целых два набора</translation>
    </message>
    <message>
        <source>I have a few fillings</source>
        <translation>Есть пара пломб</translation>
    </message>
    <message>
        <source>Only the changes that nature made</source>
        <translation>Все зубы свои, родные</translation>
    </message>
    <message>
        <source>I fib to the dentist about flossing</source>
        <translation>Привираю ему про зубную нить</translation>
    </message>
    <message>
        <source>I wear false teeth</source>
        <translation>Вставные зубы</translation>
    </message>
    <message>
        <source>A dip in the sea or a swimming pool</source>
        <translation>Окунуться в море или в бассейн</translation>
    </message>
    <message>
        <source>A long soak in the tub</source>
        <translation>Отмокать в ванне</translation>
    </message>
    <message>
        <source>A garden hose on a sunny day</source>
        <translation>Облиться из шланга в жару</translation>
    </message>
    <message>
        <source>Getting splashed at an aquarium show</source>
        <translation>Попасть под брызги в дельфинарии</translation>
    </message>
    <message>
        <source>Sweets, chocolate and ice cream</source>
        <translation>Сладкое, шоколад, мороженое</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Сыр</translation>
    </message>
    <message>
        <source>Anything fried and oily</source>
        <translation>Жареное и жирное</translation>
    </message>
    <message>
        <source>Whatever happens to be within reach</source>
        <translation>Всё, что попадётся под руку</translation>
    </message>
    <message>
        <source>Eat a quick dinner on my own</source>
        <translation>Перекусить без компании</translation>
    </message>
    <message>
        <source>Have drinks with someone I have just met</source>
        <translation>Выпить за знакомство с кем-то новым</translation>
    </message>
    <message>
        <source>Stay in and try out a new way of shaving</source>
        <translation>Дома опробовать новый способ бритья</translation>
    </message>
    <message>
        <source>Go to the cinema alone and talk back to the screen</source>
        <translation>Сходить в кино в одиночку и спорить с экраном</translation>
    </message>
    <message>
        <source>Touching only at the shoulders, keeping a gap</source>
        <translation>Только за плечи, на пионерском расстоянии</translation>
    </message>
    <message>
        <source>Swaying on my own, gazing at the ceiling</source>
        <translation>Качаясь в одиночку, глядя в потолок</translation>
    </message>
    <message>
        <source>Kneading my partner like dough</source>
        <translation>Меся партнёра, как тесто</translation>
    </message>
    <message>
        <source>Bouncing off the beat, eyes anywhere else</source>
        <translation>Прыгая не в такт, глядя по сторонам</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Bird In Hand</source>
        <translation>Синица в руках</translation>
    </message>
    <message>
        <source>You have both known loss, and for one of you this may be a second chance at love. In each other&apos;s arms you feel safe, and every night together is a quiet thank-you for having found each other.</source>
        <translation>Вы оба пережили утрату, и для кого-то из вас это, возможно, второй шанс на любовь. В объятиях друг друга вам спокойно, и каждая ночь вместе — тихое «спасибо» за то, что вы встретились.</translation>
    </message>
    <message>
        <source>Classic Spoons</source>
        <translation>Ложечки</translation>
    </message>
    <message>
        <source>Yours is an easy, well-balanced match. Each of you senses what the other wants before a word is said, and the bond you share runs deeper than others may ever grasp.</source>
        <translation>Вы легко ладите и прекрасно дополняете друг друга. Каждый угадывает желания другого без слов, а связь между вами глубже, чем другим дано понять.</translation>
    </message>
    <message>
        <source>Dormimos</source>
        <translation>Дормимос</translation>
    </message>
    <message>
        <source>At first glance you two look like a mismatched pair. Yet you give each other room to be yourselves, and it is exactly your contrast that holds you together.</source>
        <translation>На первый взгляд вы совсем не пара. Но вы позволяете друг другу оставаться собой, и именно ваша непохожесть держит вас вместе.</translation>
    </message>
    <message>
        <source>Excalibur</source>
        <translation>Экскалибур</translation>
    </message>
    <message>
        <source>You make a handsome pair. You may cross swords now and then, but even in the middle of a quarrel neither of you forgets that you belong together.</source>
        <translation>Вы красивая пара. Порой вы скрещиваете шпаги, но даже в разгар ссоры никто из вас не забывает, что вы созданы друг для друга.</translation>
    </message>
    <message>
        <source>Fireman&apos;s Carry</source>
        <translation>Захват пожарного</translation>
    </message>
    <message>
        <source>You are completely devoted to each other and trust each other without reserve. The rest of the world matters less, and outsiders may find you hard to get close to.</source>
        <translation>Вы всецело преданы друг другу и доверяете без оглядки. Остальной мир для вас не так важен, и посторонним бывает непросто к вам подступиться.</translation>
    </message>
    <message>
        <source>Paper Dolls</source>
        <translation>Бумажные куклы</translation>
    </message>
    <message>
        <source>You two need to feel each other near. Time apart makes you restless, and nothing settles you like lying side by side at the end of the day.</source>
        <translation>Вам важно чувствовать друг друга рядом. В разлуке вы места себе не находите, и ничто так не успокаивает, как лежать бок о бок в конце дня.</translation>
    </message>
    <message>
        <source>Pinching Koala and Tree</source>
        <translation>Коала на дереве</translation>
    </message>
    <message>
        <source>You are an adaptable, harmonious couple, and the easy way you have together inspires your friends. No wonder your diary is always full of invitations.</source>
        <translation>Вы уживчивая, гармоничная пара, и лёгкость ваших отношений вдохновляет друзей. Неудивительно, что вас всё время куда-нибудь зовут.</translation>
    </message>
    <message>
        <source>Running Man</source>
        <translation>Бегун</translation>
    </message>
    <message>
        <source>One of you may doubt how committed the other really is, and trust does not come easily to you. Talk things through, or small misunderstandings may grow into big ones.</source>
        <translation>Кто-то из вас, возможно, сомневается в серьёзности намерений другого, а доверие даётся вам нелегко. Говорите начистоту, иначе из мелких недоразумений вырастут большие.</translation>
    </message>
    <message>
        <source>Tandem Cycle</source>
        <translation>Тандем</translation>
    </message>
    <message>
        <source>You are a carefree, cheerful pair with few inhibitions. When trouble comes you meet it with a smile, keep pedalling together and never give up.</source>
        <translation>Вы беззаботная, весёлая и раскованная пара. Трудности вы встречаете с улыбкой, дружно крутите педали и никогда не сдаётесь.</translation>
    </message>
    <message>
        <source>Tetherball</source>
        <translation>Мяч на привязи</translation>
    </message>
    <message>
        <source>One of you is a free spirit and the other is more restrained. The compromise you have found works beautifully and brings out the best in both of you.</source>
        <translation>Один из вас — вольная птица, другой — сдержаннее. Вы нашли золотую середину, и она раскрывает лучшее в вас обоих.</translation>
    </message>
    <message>
        <source>The Bubble Blower</source>
        <translation>Мыльные пузыри</translation>
    </message>
    <message>
        <source>You are always hunting for something new, in food, in clothes and in the way you live. Through all the changes, your partner is the one thing that stays the same.</source>
        <translation>Вы вечно в поиске нового — в еде, в одежде, в образе жизни. И среди всех перемен неизменным остаётся лишь одно: вы друг у друга.</translation>
    </message>
    <message>
        <source>The Cliffhanger</source>
        <translation>На краю обрыва</translation>
    </message>
    <message>
        <source>This is the pose that follows a quarrel or a difference of opinion. For now each of you keeps to your own side and waits for time to mend things. It will.</source>
        <translation>Так спят после ссоры или разногласий. Пока что каждый держится своего края кровати и ждёт, когда время всё уладит. И оно уладит.</translation>
    </message>
    <message>
        <source>The Colon</source>
        <translation>Двоеточие</translation>
    </message>
    <message>
        <source>Neither of you is at ease in a crowd, and you are both happiest away from company. With each other, though, you feel surprisingly relaxed.</source>
        <translation>Вам обоим неуютно в толпе, и счастливее всего вы вдали от людей. Зато друг с другом вам удивительно спокойно.</translation>
    </message>
    <message>
        <source>The Seatbelt</source>
        <translation>Ремень безопасности</translation>
    </message>
    <message>
        <source>You are a loving, happy couple who trust each other completely. You sleep long and soundly, feeling safe in each other&apos;s care.</source>
        <translation>Вы любящая, счастливая пара и полностью доверяете друг другу. Спите вы долго и крепко: вместе вы как за каменной стеной.</translation>
    </message>
    <message>
        <source>The Springloader</source>
        <translation>Пружина</translation>
    </message>
    <message>
        <source>You two are always after something new. You also have a knack for giving old things a fresh use, and that spirit keeps your life together lively.</source>
        <translation>Вас обоих вечно тянет к новому. А ещё вы умеете давать старым вещам вторую жизнь, и благодаря этому вам вместе никогда не скучно.</translation>
    </message>
    <message>
        <source>Toboggan</source>
        <translation>Санки</translation>
    </message>
    <message>
        <source>You race to be first at everything, and the contest keeps you both sharp. Just take care that the race does not pull you in different directions.</source>
        <translation>Вы во всём соревнуетесь, кто первый, и этот азарт держит вас обоих в тонусе. Только следите, чтобы гонка не развела вас в разные стороны.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Ваша эл. почта</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Имя друга</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Эл. почта друга</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Введите два разных адреса электронной почты.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Введите правильный адрес электронной почты.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Введите своё имя.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Введите текст сообщения.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Введите имя друга.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Your Couple Sleeping Position is</source>
        <translation>Как вы спите вдвоём:</translation>
    </message>
    <message>
        <source>Your Couple Sleeping Position is %1: %2</source>
        <translation>Как вы спите вдвоём: «%1». %2</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Изображения PNG</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>Изображения JPEG</translation>
    </message>
    <message>
        <source>BMP pictures</source>
        <translation>Изображения BMP</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>Изображения WebP</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>Файл %1 уже существует.<byte value="xd"/>Вы хотите заменить его?</translation>
    </message>
    <message>
        <source>The result could not be saved as %1<byte value="xd"/>%2</source>
        <translation>Не удалось сохранить результат в файл %1.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>Программа уже запущена.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Возможно, для этой программы есть обновление.<byte value="xd"/>Хотите проверить наличие обновлений?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Vela Nestpose interprets the sleeping position that you and your partner adopt. Different positions show different sides of one&apos;s personality, so knowing yours helps you analyse the relationship you share.</source>
        <translation>Vela Nestpose толкует положение, в котором вы спите со второй половинкой. Разные положения во сне раскрывают разные черты характера, и, зная своё, вы лучше поймёте свои отношения.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Посетите %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Бизнес на дому. Откройте своё дело в Интернете и зарабатывайте онлайн. Выпускайте эту программу под маркой своего сайта.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Узнать подробности</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Click here to go to the next question</source>
        <translation>Перейти к следующему вопросу</translation>
    </message>
    <message>
        <source>Get My Vela Nestpose Result</source>
        <translation>Показать мой результат</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Справка в &amp;Интернете</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Посетить наш сайт</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Проверить о&amp;бновления</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Пожертвовать</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Заработать онлайн</translation>
    </message>
    <message>
        <source>All things mystic, one friendly forum. Visit us at %1</source>
        <translation>Вся мистика на дружном форуме. Заходите: %1</translation>
    </message>
    <message>
        <source>Vela Nestpose gives you the interpretation of the sleeping pose that you and partner adopt. Your sleeping pose is a reflection of the kind of relationship you share.</source>
        <translation>Vela Nestpose толкует положение, в котором вы спите со своей второй половинкой. Ваше положение во сне отражает то, какие у вас отношения.</translation>
    </message>
    <message>
        <source>Answer the below question only on your instincts and see what the result has to show!</source>
        <translation>Отвечайте, доверяясь только чутью, и посмотрите, что покажет результат!</translation>
    </message>
    <message>
        <source>Answer the following question</source>
        <translation>Ответьте на вопрос</translation>
    </message>
    <message>
        <source>Your Nestpose Interpretation</source>
        <translation>Толкование Nestpose</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation>&amp;Копировать результат</translation>
    </message>
    <message>
        <source>&amp;Save Result As Picture...</source>
        <translation>&amp;Сохранить как изображение…</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Кобрендинг программы для вашего сайта.  Больше верных посетителей и трафика. Здесь — название и ссылка сайта. См. меню «Справка».    Подробнее о кобрендинге.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Бизнес на дому. Откройте своё дело в Интернете и зарабатывайте онлайн. Выпускайте эту программу под маркой своего сайта. Узнать подробности.</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Vela Nestpose is one member of the Orivane Softwares, a growing family of programs for your desktop. Between them they cover a great many subjects: love and friendship, dreams and their meanings, names and numbers, the stars, colours, symbols and much more.

Every Orivane program is simple, easy to use, fun and informative, made to be enjoyed in a few spare minutes. Try them for yourself, and when you find one you like, share it with your friends and family so that they can enjoy it too. Have fun exploring!</source>
        <translation>Vela Nestpose входит в Orivane Softwares — растущее семейство программ для вашего компьютера. Вместе они охватывают массу тем: любовь и дружбу, сны и их толкование, имена и числа, звёзды, цвета, символы и многое другое.

Каждая программа Orivane проста, удобна, увлекательна и познавательна — как раз на пару свободных минут. Попробуйте их сами, а если какая-то понравится, поделитесь ею с друзьями и близкими — пусть и они порадуются. Приятных открытий!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Посетите %1 сейчас</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Рассказать другу</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Адрес электронной почты не может содержать пробелов.</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Отправить</translation>
    </message>
    <message>
        <source>Download Orivane Softwares</source>
        <translation>Скачать Orivane Softwares</translation>
    </message>
    <message>
        <source>Click Here To Visit Orivane Softwares</source>
        <translation>Все программы Orivane</translation>
    </message>
    <message>
        <source>Orivane Softwares, such as this can be created and maintained only with your support. The best way to support Orivane is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <translation>Такие программы Orivane, как эта, живут только благодаря вашей поддержке. Лучший способ поддержать Orivane — регулярно заходить на %1 и участвовать в обсуждениях и жизни форума.</translation>
    </message>
    <message>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <translation>Заходите на %1 регулярно. Поддержите %1 — участвуйте в обсуждениях и жизни форума. Без ваших регулярных визитов на %1 этим программам не выжить.</translation>
    </message>
    <message>
        <source>%1 is a FREE online discussion forum for all things mystic. To help %1 develop and maintain this software visit Orivane regularly.</source>
        <translation>%1 — БЕСПЛАТНЫЙ форум обо всём мистическом. Чтобы помочь %1 развивать эту программу, заходите на Orivane регулярно.</translation>
    </message>
    <message>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orivane Softwares.</source>
        <translation>%1 нуждается в вашей помощи. Просто заходите на %1 регулярно и участвуйте в обсуждениях — так вы поможете нам развивать и создавать новые программы Orivane.</translation>
    </message>
</context>
</TS>
