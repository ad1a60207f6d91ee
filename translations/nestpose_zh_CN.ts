<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Quiz</name>
    <message>
        <source>1. Which texture do you most love to touch?</source>
        <translation>1. 你最喜欢摸什么手感的东西？</translation>
    </message>
    <message>
        <source>2. How do you like your trousers or skirts to fit?</source>
        <translation>2. 裤子或裙子，你喜欢什么样的版型？</translation>
    </message>
    <message>
        <source>3. Which animal with a pouch is your favourite?</source>
        <translation>3. 你最喜欢哪种自带口袋的动物？</translation>
    </message>
    <message>
        <source>4. What is your idea of the perfect fairground attraction?</source>
        <translation>4. 在你心目中，完美的游乐园项目是什么？</translation>
    </message>
    <message>
        <source>5. Which kind of people make you most uneasy?</source>
        <translation>5. 哪种人最让你心里发毛？</translation>
    </message>
    <message>
        <source>6. Do you own the gear for your favourite pastime?</source>
        <translation>6. 你最爱的消遣，有自己的装备吗？</translation>
    </message>
    <message>
        <source>7. What is your history at the dentist?</source>
        <translation>7. 你和牙医之间有过什么故事？</translation>
    </message>
    <message>
        <source>8. What is your favourite way of getting wet?</source>
        <translation>8. 你最喜欢怎样和水亲密接触？</translation>
    </message>
    <message>
        <source>9. Which food can you never resist?</source>
        <translation>9. 哪种吃的你永远抵挡不住？</translation>
    </message>
    <message>
        <source>10. You have an evening to yourself. What do you do?</source>
        <translation>10. 有一个晚上只属于你自己，你会做什么？</translation>
    </message>
    <message>
        <source>11. How did you dance your very first slow dance?</source>
        <translation>11. 你人生中的第一支慢舞是怎么跳的？</translation>
    </message>
    <message>
        <source>12. Do you like the smell of fresh spray paint?</source>
        <translation>12. 你喜欢刚喷好的油漆味吗？</translation>
    </message>
    <message>
        <source>The soft fur of a puppy or a kitten</source>
        <translation>小猫小狗软乎乎的毛</translation>
    </message>
    <message>
        <source>A metal key held until it is warm</source>
        <translation>在手心里焐热的金属钥匙</translation>
    </message>
    <message>
        <source>Pavement warmed by the afternoon sun</source>
        <translation>被午后阳光晒暖的人行道</translation>
    </message>
    <message>
        <source>A stick of chalk</source>
        <translation>一根粉笔</translation>
    </message>
    <message>
        <source>Roomy around the thighs</source>
        <translation>大腿那儿要宽松</translation>
    </message>
    <message>
        <source>A wrap style that opens at the side</source>
        <translation>侧边开口的裹身款</translation>
    </message>
    <message>
        <source>Cut off short, or long legs rolled up</source>
        <translation>剪成短款，或者把长裤腿挽起来</translation>
    </message>
    <message>
        <source>Baggy and wide all the way down</source>
        <translation>松松垮垮，从上到下都宽大</translation>
    </message>
    <message>
        <source>The kangaroo</source>
        <translation>袋鼠</translation>
    </message>
    <message>
        <source>The sugar glider</source>
        <translation>蜜袋鼯</translation>
    </message>
    <message>
        <source>The opossum</source>
        <translation>负鼠</translation>
    </message>
    <message>
        <source>The hamster, with its stuffed cheek pouches</source>
        <translation>仓鼠，腮帮子塞得鼓鼓的</translation>
    </message>
    <message>
        <source>Anything that spins, like the big wheel</source>
        <translation>会转的都行，比如摩天轮</translation>
    </message>
    <message>
        <source>The water-pistol race</source>
        <translation>水枪竞速赛</translation>
    </message>
    <message>
        <source>Coins raining down from the sky</source>
        <translation>从天而降的硬币雨</translation>
    </message>
    <message>
        <source>A cowboy lasso show</source>
        <translation>牛仔套索表演</translation>
    </message>
    <message>
        <source>People who walk with stiff, rigid arms</source>
        <translation>走路时胳膊直挺挺、硬邦邦的人</translation>
    </message>
    <message>
        <source>Clowns with more make-up under their masks</source>
        <translation>面具底下还画着浓妆的小丑</translation>
    </message>
    <message>
        <source>People who hang up wind chimes</source>
        <translation>挂风铃的人</translation>
    </message>
    <message>
        <source>People whose hugs go on a little too long</source>
        <translation>一抱就抱得有点太久的人</translation>
    </message>
    <message>
        <source>Yes, I bought it second-hand</source>
        <translation>有，是二手买的</translation>
    </message>
    <message>
        <source>No, I rent it, and I rarely go out anyway</source>
        <translation>没有，租的，反正我也很少出门</translation>
    </message>
    <message>
        <source>Yes, it is somewhere in the garage</source>
        <translation>有，就在车库里的某个角落</translation>
    </message>
    <message>
        <source>Yes, two complete sets</source>
        <translation>有，整整两套</translation>
    </message>
    <message>
        <source>I have a few fillings</source>
        <translation>补过几颗牙</translation>
    </message>
    <message>
        <source>Only the changes that nature made</source>
        <translation>除了换牙，全是原装的</translation>
    </message>
    <message>
        <source>I fib to the dentist about flossing</source>
        <translation>骗牙医说我天天用牙线</translation>
    </message>
    <message>
        <source>I wear false teeth</source>
        <translation>我戴假牙</translation>
    </message>
    <message>
        <source>A dip in the sea or a swimming pool</source>
        <translation>去海里或泳池里泡一泡</translation>
    </message>
    <message>
        <source>A long soak in the tub</source>
        <translation>在浴缸里泡个长长的澡</translation>
    </message>
    <message>
        <source>A garden hose on a sunny day</source>
        <translation>大晴天拿浇花的水管冲一冲</translation>
    </message>
    <message>
        <source>Getting splashed at an aquarium show</source>
        <translation>在海洋馆看表演被溅一身水</translation>
    </message>
    <message>
        <source>Sweets, chocolate and ice cream</source>
        <translation>糖果、巧克力和冰淇淋</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>奶酪</translation>
    </message>
    <message>
        <source>Anything fried and oily</source>
        <translation>各种油炸、油腻的东西</translation>
    </message>
    <message>
        <source>Whatever happens to be within reach</source>
        <translation>手边有啥就吃啥</translation>
    </message>
    <message>
        <source>Eat a quick dinner on my own</source>
        <translation>一个人匆匆吃顿晚饭</translation>
    </message>
    <message>
        <source>Have drinks with someone I have just met</source>
        <translation>跟刚认识的人喝几杯</translation>
    </message>
    <message>
        <source>Stay in and try out a new way of shaving</source>
        <translation>宅在家，试试新的剃毛方法</translation>
    </message>
    <message>
        <source>Go to the cinema alone and talk back to the screen</source>
        <translation>一个人去看电影，还对着银幕吐槽</translation>
    </message>
    <message>
        <source>Touching only at the shoulders, keeping a gap</source>
        <translation>只搭着肩膀，中间留一道缝</translation>
    </message>
    <message>
        <source>Swaying on my own, gazing at the ceiling</source>
        <translation>自顾自地摇摆，两眼望着天花板</translation>
    </message>
    <message>
        <source>Kneading my partner like dough</source>
        <translation>把舞伴当面团一样揉</translation>
    </message>
    <message>
        <source>Bouncing off the beat, eyes anywhere else</source>
        <translation>踩不上节拍乱蹦，眼睛四处乱瞟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>喜欢</translation>
    </message>
    <message>
        <source>No</source>
        <translation>不喜欢</translation>
    </message>
    <message>
        <source>Bird In Hand</source>
        <translation>掌中鸟</translation>
    </message>
    <message>
        <source>You have both known loss, and for one of you this may be a second chance at love. In each other&apos;s arms you feel safe, and every night together is a quiet thank-you for having found each other.</source>
        <translation>你们都曾经历过失去，对其中一人来说，这或许是爱情的第二次机会。相拥之时，你们倍感安心；共度的每一夜，都是在默默感恩能遇见彼此。</translation>
    </message>
    <message>
        <source>Classic Spoons</source>
        <translation>经典勺子式</translation>
    </message>
    <message>
        <source>Yours is an easy, well-balanced match. Each of you senses what the other wants before a word is said, and the bond you share runs deeper than others may ever grasp.</source>
        <translation>你们俩相处轻松，势均力敌，十分般配。对方想要什么，不必开口就能心领神会；你们之间的感情之深，旁人或许永远无法体会。</translation>
    </message>
    <message>
        <source>Dormimos</source>
        <translation>多尔米莫斯</translation>
    </message>
    <message>
        <source>At first glance you two look like a mismatched pair. Yet you give each other room to be yourselves, and it is exactly your contrast that holds you together.</source>
        <translation>乍一看，你们俩像是不太搭的一对。可你们给彼此留足了做自己的空间，而正是这种反差，把你们紧紧连在了一起。</translation>
    </message>
    <message>
        <source>Excalibur</source>
        <translation>王者之剑</translation>
    </message>
    <message>
        <source>You make a handsome pair. You may cross swords now and then, but even in the middle of a quarrel neither of you forgets that you belong together.</source>
        <translation>你们真是一对璧人。偶尔难免唇枪舌剑，但即使吵得正凶，你们谁也不会忘记：你们是属于彼此的。</translation>
    </message>
    <message>
        <source>Fireman&apos;s Carry</source>
        <translation>消防员扛人</translation>
    </message>
    <message>
        <source>You are completely devoted to each other and trust each other without reserve. The rest of the world matters less, and outsiders may find you hard to get close to.</source>
        <translation>你们全心全意为对方付出，毫无保留地信任彼此。外面的世界没那么重要，旁人可能会觉得你们很难接近。</translation>
    </message>
    <message>
        <source>Paper Dolls</source>
        <translation>纸娃娃</translation>
    </message>
    <message>
        <source>You two need to feel each other near. Time apart makes you restless, and nothing settles you like lying side by side at the end of the day.</source>
        <translation>你们俩需要时时感到对方就在身边。一分开就心神不宁，而忙完一天并肩躺下，是最能让你们安心的事。</translation>
    </message>
    <message>
        <source>Pinching Koala and Tree</source>
        <translation>考拉抱树</translation>
    </message>
    <message>
        <source>You are an adaptable, harmonious couple, and the easy way you have together inspires your friends. No wonder your diary is always full of invitations.</source>
        <translation>你们是一对随和又融洽的情侣，相处时的那份轻松自在，让朋友们都心生向往。难怪你们的日程表上总是排满了邀约。</translation>
    </message>
    <message>
        <source>Running Man</source>
        <translation>奔跑者</translation>
    </message>
    <message>
        <source>One of you may doubt how committed the other really is, and trust does not come easily to you. Talk things through, or small misunderstandings may grow into big ones.</source>
        <translation>你们中的一方可能怀疑对方到底有多认真，信任对你们来说并不容易。有话就摊开来说吧，否则小误会可能会变成大矛盾。</translation>
    </message>
    <message>
        <source>Tandem Cycle</source>
        <translation>双人单车</translation>
    </message>
    <message>
        <source>You are a carefree, cheerful pair with few inhibitions. When trouble comes you meet it with a smile, keep pedalling together and never give up.</source>
        <translation>你们是一对无忧无虑、快快乐乐的情侣，也很放得开。遇到麻烦，你们笑着面对，齐心协力继续往前蹬，永不放弃。</translation>
    </message>
    <message>
        <source>Tetherball</source>
        <translation>绳球</translation>
    </message>
    <message>
        <source>One of you is a free spirit and the other is more restrained. The compromise you have found works beautifully and brings out the best in both of you.</source>
        <translation>你们一个自由奔放，一个更为内敛。你们找到的平衡点恰到好处，让你们俩都展现出了最好的一面。</translation>
    </message>
    <message>
        <source>The Bubble Blower</source>
        <translation>吹泡泡的人</translation>
    </message>
    <message>
        <source>You are always hunting for something new, in food, in clothes and in the way you live. Through all the changes, your partner is the one thing that stays the same.</source>
        <translation>你们总在寻找新鲜事物：吃的、穿的，还有生活的方式。万变之中，唯一不变的是你们彼此。</translation>
    </message>
    <message>
        <source>The Cliffhanger</source>
        <translation>悬崖边缘</translation>
    </message>
    <message>
        <source>This is the pose that follows a quarrel or a difference of opinion. For now each of you keeps to your own side and waits for time to mend things. It will.</source>
        <translation>这是吵架或意见不合之后的睡姿。眼下你们各守着床的一边，等时间来抚平裂痕——放心，一定会的。</translation>
    </message>
    <message>
        <source>The Colon</source>
        <translation>冒号</translation>
    </message>
    <message>
        <source>Neither of you is at ease in a crowd, and you are both happiest away from company. With each other, though, you feel surprisingly relaxed.</source>
        <translation>你们俩在人群中都不自在，远离热闹时最开心。不过和彼此在一起时，你们却出奇地放松。</translation>
    </message>
    <message>
        <source>The Seatbelt</source>
        <translation>安全带</translation>
    </message>
    <message>
        <source>You are a loving, happy couple who trust each other completely. You sleep long and soundly, feeling safe in each other&apos;s care.</source>
        <translation>你们是一对恩爱、幸福的情侣，彼此完全信任。你们一觉睡得又长又香，在对方的呵护下无比安心。</translation>
    </message>
    <message>
        <source>The Springloader</source>
        <translation>弹簧</translation>
    </message>
    <message>
        <source>You two are always after something new. You also have a knack for giving old things a fresh use, and that spirit keeps your life together lively.</source>
        <translation>你们俩总在追求新鲜事物，还很有一手，总能让旧东西派上新用场。这股劲头让你们的二人世界始终充满活力。</translation>
    </message>
    <message>
        <source>Toboggan</source>
        <translation>雪橇</translation>
    </message>
    <message>
        <source>You race to be first at everything, and the contest keeps you both sharp. Just take care that the race does not pull you in different directions.</source>
        <translation>你们凡事都要争第一，这份较劲让你们俩都保持着锐气。只是要当心，别让这场比赛把你们拉向不同的方向。</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>你的姓名</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>你的邮箱地址</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>你的留言</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>好友姓名</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>好友邮箱地址</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>请输入两个不同的邮箱地址。</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>请输入有效的邮箱地址。</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>请输入你的姓名。</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>请输入你的留言。</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>请输入好友的姓名。</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Your Couple Sleeping Position is</source>
        <translation>你们的情侣睡姿是</translation>
    </message>
    <message>
        <source>Your Couple Sleeping Position is %1: %2</source>
        <translation>你们的情侣睡姿是“%1”：%2</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG 图片</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>JPEG 图片</translation>
    </message>
    <message>
        <source>BMP pictures</source>
        <translation>BMP 图片</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>WebP 图片</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 已存在。<byte value="xd"/>要替换它吗？</translation>
    </message>
    <message>
        <source>The result could not be saved as %1<byte value="xd"/>%2</source>
        <translation>无法将结果保存为 %1。<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>本软件已在运行。</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>本软件可能有可用的更新。<byte value="xd"/>要检查更新吗？</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Vela Nestpose interprets the sleeping position that you and your partner adopt. Different positions show different sides of one&apos;s personality, so knowing yours helps you analyse the relationship you share.</source>
        <translation>Vela Nestpose 为你解读你和另一半的睡姿。不同的睡姿展现一个人性格的不同侧面，了解你们的睡姿，有助于你看清你们之间的关系。</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>点此访问 %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>居家创业好机会。开创你自己的互联网事业，在线赚钱。让本软件全面打上你网站的品牌。</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>点此了解详情。</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Click here to go to the next question</source>
        <translation>进入下一题</translation>
    </message>
    <message>
        <source>Get My Vela Nestpose Result</source>
        <translation>查看我的 Vela Nestpose 结果</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>访问官网(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>检查更新(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>关于本软件(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>捐赠(&amp;D)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>在线赚钱(&amp;O)</translation>
    </message>
    <message>
        <source>All things mystic, one friendly forum. Visit us at %1</source>
        <translation>玄学话题，尽在这个友好论坛。欢迎访问 %1</translation>
    </message>
    <message>
        <source>Vela Nestpose gives you the interpretation of the sleeping pose that you and partner adopt. Your sleeping pose is a reflection of the kind of relationship you share.</source>
        <translation>Vela Nestpose 为你解读你和另一半的睡姿。你们的睡姿，映照出你们之间是怎样的一种关系。</translation>
    </message>
    <message>
        <source>Answer the below question only on your instincts and see what the result has to show!</source>
        <translation>凭第一直觉回答下面的问题，看看结果会揭晓什么吧！</translation>
    </message>
    <message>
        <source>Answer the following question</source>
        <translation>请回答以下问题</translation>
    </message>
    <message>
        <source>Your Nestpose Interpretation</source>
        <translation>你们的睡姿解读</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation>复制结果(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save Result As Picture...</source>
        <translation>将结果另存为图片(&amp;S)...</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>为你的网站打造本软件的联名版。  提升网站的用户黏性和流量。在这里放上你网站的名称 &amp;  链接。详见“帮助”。    点此了解联名合作详情。</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家创业好机会。开创你自己的互联网事业，在线赚钱。让本软件全面打上你网站的品牌。点此了解详情。</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Vela Nestpose is one member of the Orivane Softwares, a growing family of programs for your desktop. Between them they cover a great many subjects: love and friendship, dreams and their meanings, names and numbers, the stars, colours, symbols and much more.

Every Orivane program is simple, easy to use, fun and informative, made to be enjoyed in a few spare minutes. Try them for yourself, and when you find one you like, share it with your friends and family so that they can enjoy it too. Have fun exploring!</source>
        <translation>Vela Nestpose 是 Orivane Softwares 家族的一员，这个桌面软件家族正在不断壮大。家族成员涵盖的主题五花八门：爱情与友情、梦境及其寓意、姓名与数字、星座、色彩、符号等等。

每款 Orivane 软件都简单易用、有趣又长知识，几分钟空闲就能玩得开心。亲自试试吧，遇到喜欢的，就分享给亲朋好友，让他们也乐一乐。尽情探索吧！</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>立即访问 %1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>推荐给好友</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>邮箱地址不能包含空格。</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>立即推荐(&amp;N)</translation>
    </message>
    <message>
        <source>Download Orivane Softwares</source>
        <translation>下载 Orivane Softwares</translation>
    </message>
    <message>
        <source>Click Here To Visit Orivane Softwares</source>
        <translation>点此访问 Orivane Softwares</translation>
    </message>
    <message>
        <source>Orivane Softwares, such as this can be created and maintained only with your support. The best way to support Orivane is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <translation>像本软件这样的 Orivane 软件，全靠你的支持才能开发和维护下去。支持 Orivane 的最好方式，就是经常访问 %1，参与论坛上的讨论和其他活动。</translation>
    </message>
    <message>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <translation>请经常访问 %1。参与讨论和其他活动，就是对 %1 的支持。如果你不经常访问 %1，这些软件就无法维护下去。</translation>
    </message>
    <message>
        <source>%1 is a FREE online discussion forum for all things mystic. To help %1 develop and maintain this software visit Orivane regularly.</source>
        <translation>%1 是一个完全免费的在线论坛，专聊各种玄学话题。想帮 %1 开发和维护本软件，就请经常访问 Orivane 吧。</translation>
    </message>
    <message>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orivane Softwares.</source>
        <translation>%1 需要你的帮助。你只需经常访问 %1，参与各种讨论和活动，就能帮我们维护并开发更多 Orivane 软件。</translation>
    </message>
</context>
</TS>
