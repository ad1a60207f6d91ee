<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Quiz</name>
    <message>
        <source>1. Which texture do you most love to touch?</source>
        <translation>1. いちばん好きな手ざわりはどれですか？</translation>
    </message>
    <message>
        <source>2. How do you like your trousers or skirts to fit?</source>
        <translation>2. ズボンやスカートは、どんな形が好きですか？</translation>
    </message>
    <message>
        <source>3. Which animal with a pouch is your favourite?</source>
        <translation>3. 袋のある動物では、どれがいちばん好きですか？</translation>
    </message>
    <message>
        <source>4. What is your idea of the perfect fairground attraction?</source>
        <translation>4. 遊園地の理想のアトラクションは何ですか？</translation>
    </message>
    <message>
        <source>5. Which kind of people make you most uneasy?</source>
        <translation>5. どんな人がいちばん苦手ですか？</translation>
    </message>
    <message>
        <source>6. Do you own the gear for your favourite pastime?</source>
        <translation>6. いちばんの趣味の道具を自分で持っていますか？</translation>
    </message>
    <message>
        <source>7. What is your history at the dentist?</source>
        <translation>7. 歯医者さんとは、どんなおつきあいですか？</translation>
    </message>
    <message>
        <source>8. What is your favourite way of getting wet?</source>
        <translation>8. どんなふうに水に濡れるのが好きですか？</translation>
    </message>
    <message>
        <source>9. Which food can you never resist?</source>
        <translation>9. つい手が出る食べ物は何ですか？</translation>
    </message>
    <message>
        <source>10. You have an evening to yourself. What do you do?</source>
        <translation>10. 夜にひとりの時間ができたら、何をしますか？</translation>
    </message>
    <message>
        <source>11. How did you dance your very first slow dance?</source>
        <translation>11. 人生初のチークダンス、どう踊りましたか？</translation>
    </message>
    <message>
        <source>12. Do you like the smell of fresh spray paint?</source>
        <translation>12. スプレー塗料の塗りたてのにおいは好きですか？</translation>
    </message>
    <message>
        <source>The soft fur of a puppy or a kitten</source>
        <translation>子犬や子猫のふわふわの毛</translation>
    </message>
    <message>
        <source>A metal key held until it is warm</source>
        <translation>手のひらで温まった金属の鍵</translation>
    </message>
    <message>
        <source>Pavement warmed by the afternoon sun</source>
        <translation>午後の日ざしで温まった歩道</translation>
    </message>
    <message>
        <source>A stick of chalk</source>
        <translation>チョーク</translation>
    </message>
    <message>
        <source>Roomy around the thighs</source>
        <translation>太ももまわりがゆったり</translation>
    </message>
    <message>
        <source>A wrap style that opens at the side</source>
        <translation>サイドが開くラップスタイル</translation>
    </message>
    <message>
        <source>Cut off short, or long legs rolled up</source>
        <translation>短く切るか、長い裾をまくる</translation>
    </message>
    <message>
        <source>Baggy and wide all the way down</source>
        <translation>ダボッとして裾まで広い</translation>
    </message>
    <message>
        <source>The kangaroo</source>
        <translation>カンガルー</translation>
    </message>
    <message>
        <source>The sugar glider</source>
        <translation>フクロモモンガ</translation>
    </message>
    <message>
        <source>The opossum</source>
        <translation>オポッサム</translation>
    </message>
    <message>
        <source>The hamster, with its stuffed cheek pouches</source>
        <translation>頬袋をふくらませたハムスター</translation>
    </message>
    <message>
        <source>Anything that spins, like the big wheel</source>
        <translation>観覧車みたいに回るものなら何でも</translation>
    </message>
    <message>
        <source>The water-pistol race</source>
        <translation>水鉄砲レース</translation>
    </message>
    <message>
        <source>Coins raining down from the sky</source>
        <translation>空から降るコインの雨</translation>
    </message>
    <message>
        <source>A cowboy lasso show</source>
        <translation>カウボーイの投げ縄</translation>
    </message>
    <message>
        <source>People who walk with stiff, rigid arms</source>
        <translation>腕をピンと伸ばしたまま歩く人</translation>
    </message>
    <message>
        <source>Clowns with more make-up under their masks</source>
        <translation>仮面の下もメイクしているピエロ</translation>
    </message>
    <message>
        <source>People who hang up wind chimes</source>
        <translation>風鈴をつるす人</translation>
    </message>
    <message>
        <source>People whose hugs go on a little too long</source>
        <translation>ハグがちょっと長すぎる人</translation>
    </message>
    <message>
        <source>Yes, I bought it second-hand</source>
        <translation>はい、中古で買った</translation>
    </message>
    <message>
        <source>No, I rent it, and I rarely go out anyway</source>
        <translation>いいえ、レンタル。めったに出かけないし</translation>
    </message>
    <message>
        <source>Yes, it is somewhere in the garage</source>
        <translation>はい、物置のどこかにある</translation>
    </message>
    <message>
        <source>Yes, two complete sets</source>
        <translation>はい、フルセットが2つ</translation>
    </message>
    <message>
        <source>I have a few fillings</source>
        <translation>詰め物が少しある</translation>
    </message>
    <message>
        <source>Only the changes that nature made</source>
        <translation>治療歴なし、自然の変化だけ</translation>
    </message>
    <message>
        <source>I fib to the dentist about flossing</source>
        <translation>歯医者さんにフロスの回数をサバ読み</translation>
    </message>
    <message>
        <source>I wear false teeth</source>
        <translation>入れ歯を使っている</translation>
    </message>
    <message>
        <source>A dip in the sea or a swimming pool</source>
        <translation>海やプールでひと泳ぎ</translation>
    </message>
    <message>
        <source>A long soak in the tub</source>
        <translation>湯船にゆっくりつかる</translation>
    </message>
    <message>
        <source>A garden hose on a sunny day</source>
        <translation>晴れた日にホースで水浴び</translation>
    </message>
    <message>
        <source>Getting splashed at an aquarium show</source>
        <translation>水族館のショーで水しぶきを浴びる</translation>
    </message>
    <message>
        <source>Sweets, chocolate and ice cream</source>
        <translation>お菓子、チョコ、アイス</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>チーズ</translation>
    </message>
    <message>
        <source>Anything fried and oily</source>
        <translation>揚げ物や脂っこいもの</translation>
    </message>
    <message>
        <source>Whatever happens to be within reach</source>
        <translation>手近にあるものなら何でも</translation>
    </message>
    <message>
        <source>Eat a quick dinner on my own</source>
        <translation>ひとりでさっと夕食を済ませる</translation>
    </message>
    <message>
        <source>Have drinks with someone I have just met</source>
        <translation>知り合ったばかりの人と飲みに行く</translation>
    </message>
    <message>
        <source>Stay in and try out a new way of shaving</source>
        <translation>家で新しい剃り方を試してみる</translation>
    </message>
    <message>
        <source>Go to the cinema alone and talk back to the screen</source>
        <translation>ひとりで映画館に行き、スクリーンにツッコむ</translation>
    </message>
    <message>
        <source>Touching only at the shoulders, keeping a gap</source>
        <translation>肩にだけ手を置いて、体は離して</translation>
    </message>
    <message>
        <source>Swaying on my own, gazing at the ceiling</source>
        <translation>ひとりで揺れながら天井を見つめて</translation>
    </message>
    <message>
        <source>Kneading my partner like dough</source>
        <translation>相手をパン生地のようにこねて</translation>
    </message>
    <message>
        <source>Bouncing off the beat, eyes anywhere else</source>
        <translation>拍子外れに跳ねて、目はあさっての方向</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Bird In Hand</source>
        <translation>手の中の小鳥</translation>
    </message>
    <message>
        <source>You have both known loss, and for one of you this may be a second chance at love. In each other&apos;s arms you feel safe, and every night together is a quiet thank-you for having found each other.</source>
        <translation>おふたりとも、大切なものを失うつらさを知っています。どちらかにとっては、これが再び訪れた恋なのかもしれません。互いの腕の中では安心でき、一緒に過ごす夜はいつも、めぐり会えたことへのささやかな「ありがとう」です。</translation>
    </message>
    <message>
        <source>Classic Spoons</source>
        <translation>定番のスプーン</translation>
    </message>
    <message>
        <source>Yours is an easy, well-balanced match. Each of you senses what the other wants before a word is said, and the bond you share runs deeper than others may ever grasp.</source>
        <translation>おふたりは、気負いのない、バランスのとれたカップルです。言葉にする前から相手の望みを感じ取り、その絆は周りの人にはとうてい計り知れないほど深いものです。</translation>
    </message>
    <message>
        <source>Dormimos</source>
        <translation>ドルミモス</translation>
    </message>
    <message>
        <source>At first glance you two look like a mismatched pair. Yet you give each other room to be yourselves, and it is exactly your contrast that holds you together.</source>
        <translation>一見、おふたりはちぐはぐな組み合わせに見えます。それでも互いの自分らしさを尊重し合い、その違いこそがおふたりを結びつけているのです。</translation>
    </message>
    <message>
        <source>Excalibur</source>
        <translation>エクスカリバー</translation>
    </message>
    <message>
        <source>You make a handsome pair. You may cross swords now and then, but even in the middle of a quarrel neither of you forgets that you belong together.</source>
        <translation>おふたりはお似合いのカップルです。ときには剣を交えることもありますが、けんかの真っ最中でさえ、互いがかけがえのない相手だということをどちらも忘れません。</translation>
    </message>
    <message>
        <source>Fireman&apos;s Carry</source>
        <translation>消防士かつぎ</translation>
    </message>
    <message>
        <source>You are completely devoted to each other and trust each other without reserve. The rest of the world matters less, and outsiders may find you hard to get close to.</source>
        <translation>おふたりは互いにすべてを捧げ、心の底から信頼し合っています。ふたりの世界の外のことは二の次なので、周りの人には近寄りがたく見えるかもしれません。</translation>
    </message>
    <message>
        <source>Paper Dolls</source>
        <translation>紙人形</translation>
    </message>
    <message>
        <source>You two need to feel each other near. Time apart makes you restless, and nothing settles you like lying side by side at the end of the day.</source>
        <translation>おふたりには、互いをそばに感じることが欠かせません。離れているとそわそわしてしまい、一日の終わりに並んで横になるときほど心が落ち着くことはありません。</translation>
    </message>
    <message>
        <source>Pinching Koala and Tree</source>
        <translation>木にしがみつくコアラ</translation>
    </message>
    <message>
        <source>You are an adaptable, harmonious couple, and the easy way you have together inspires your friends. No wonder your diary is always full of invitations.</source>
        <translation>おふたりは柔軟で息の合ったカップルです。一緒にいるときの自然な雰囲気は、友人たちのお手本にもなっています。スケジュール帳がいつもお誘いでいっぱいなのも納得です。</translation>
    </message>
    <message>
        <source>Running Man</source>
        <translation>ランナー</translation>
    </message>
    <message>
        <source>One of you may doubt how committed the other really is, and trust does not come easily to you. Talk things through, or small misunderstandings may grow into big ones.</source>
        <translation>どちらかが、相手の本気度を疑っているのかもしれません。おふたりにとって、信頼は簡単には生まれないようです。きちんと話し合わないと、小さな誤解が大きなすれ違いになりかねません。</translation>
    </message>
    <message>
        <source>Tandem Cycle</source>
        <translation>タンデム自転車</translation>
    </message>
    <message>
        <source>You are a carefree, cheerful pair with few inhibitions. When trouble comes you meet it with a smile, keep pedalling together and never give up.</source>
        <translation>おふたりはのびのびとした明るいカップルで、あまり物おじしません。困ったことが起きても笑顔で立ち向かい、息を合わせてペダルをこぎ続け、決してあきらめません。</translation>
    </message>
    <message>
        <source>Tetherball</source>
        <translation>テザーボール</translation>
    </message>
    <message>
        <source>One of you is a free spirit and the other is more restrained. The compromise you have found works beautifully and brings out the best in both of you.</source>
        <translation>おふたりの一方は自由奔放で、もう一方は控えめなタイプです。おふたりが見つけた落としどころは絶妙で、互いのいちばんよいところを引き出しています。</translation>
    </message>
    <message>
        <source>The Bubble Blower</source>
        <translation>シャボン玉吹き</translation>
    </message>
    <message>
        <source>You are always hunting for something new, in food, in clothes and in the way you live. Through all the changes, your partner is the one thing that stays the same.</source>
        <translation>おふたりはいつも、食べ物でも服でも暮らし方でも、新しいものを探しています。どんなに変化しても、ずっと変わらないのはお互いの存在だけです。</translation>
    </message>
    <message>
        <source>The Cliffhanger</source>
        <translation>崖っぷち</translation>
    </message>
    <message>
        <source>This is the pose that follows a quarrel or a difference of opinion. For now each of you keeps to your own side and waits for time to mend things. It will.</source>
        <translation>これは、けんかや意見の食い違いのあとによく見られる寝相です。今はそれぞれがベッドの端に陣取り、時間が解決してくれるのを待っています。大丈夫、きっと仲直りできます。</translation>
    </message>
    <message>
        <source>The Colon</source>
        <translation>コロン</translation>
    </message>
    <message>
        <source>Neither of you is at ease in a crowd, and you are both happiest away from company. With each other, though, you feel surprisingly relaxed.</source>
        <translation>おふたりとも人混みが苦手で、人の輪から離れているときがいちばん幸せです。でも、ふたりきりのときは意外なほどくつろげます。</translation>
    </message>
    <message>
        <source>The Seatbelt</source>
        <translation>シートベルト</translation>
    </message>
    <message>
        <source>You are a loving, happy couple who trust each other completely. You sleep long and soundly, feeling safe in each other&apos;s care.</source>
        <translation>おふたりは愛情にあふれた幸せなカップルで、互いを心から信頼しています。相手に守られている安心感に包まれて、長くぐっすりと眠ります。</translation>
    </message>
    <message>
        <source>The Springloader</source>
        <translation>ばね仕掛け</translation>
    </message>
    <message>
        <source>You two are always after something new. You also have a knack for giving old things a fresh use, and that spirit keeps your life together lively.</source>
        <translation>おふたりは根っからの新しいもの好きです。古いものを別の形で生かすのも得意で、その遊び心がおふたりの毎日を生き生きとさせています。</translation>
    </message>
    <message>
        <source>Toboggan</source>
        <translation>そり</translation>
    </message>
    <message>
        <source>You race to be first at everything, and the contest keeps you both sharp. Just take care that the race does not pull you in different directions.</source>
        <translation>おふたりは何でも一番乗りを競い合い、互いに切磋琢磨しています。ただ、競争のせいで別々の方向へ引っ張られないよう、気をつけてください。</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>お名前</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>友だちの名前</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>友だちのメールアドレス</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>あなたと友だちで異なるメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>正しいメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>お名前を入力してください。</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>メッセージを入力してください。</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>友だちの名前を入力してください。</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Your Couple Sleeping Position is</source>
        <translation>おふたりの寝相は</translation>
    </message>
    <message>
        <source>Your Couple Sleeping Position is %1: %2</source>
        <translation>おふたりの寝相は「%1」です。%2</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG 画像</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>JPEG 画像</translation>
    </message>
    <message>
        <source>BMP pictures</source>
        <translation>BMP 画像</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>WebP 画像</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 はすでに存在します。<byte value="xd"/>上書きしますか？</translation>
    </message>
    <message>
        <source>The result could not be saved as %1<byte value="xd"/>%2</source>
        <translation>結果を %1 に保存できませんでした。<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>このソフトはすでに起動しています。</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>このソフトのアップデートが公開されているかもしれません。<byte value="xd"/>アップデートを確認しますか？</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Vela Nestpose interprets the sleeping position that you and your partner adopt. Different positions show different sides of one&apos;s personality, so knowing yours helps you analyse the relationship you share.</source>
        <translation>Vela Nestpose は、あなたとパートナーの寝相を診断します。寝相が違えば、見えてくる性格の一面も違います。おふたりの寝相を知れば、その関係を読み解く手がかりになります。</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>%1 にアクセス</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>在宅ビジネスのチャンス。ネットで起業して稼ぎましょう。このソフトを、あなたのサイトのブランドで提供できます。</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>詳しくはこちら</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Click here to go to the next question</source>
        <translation>次の質問へ進む</translation>
    </message>
    <message>
        <source>Get My Vela Nestpose Result</source>
        <translation>Vela Nestpose の結果を見る</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>オンラインヘルプ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Web サイトを開く(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>アップデートの確認(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>寄付(&amp;D)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>ネットで稼ぐ(&amp;O)</translation>
    </message>
    <message>
        <source>All things mystic, one friendly forum. Visit us at %1</source>
        <translation>神秘の話題がそろう気さくなフォーラム。%1 へどうぞ</translation>
    </message>
    <message>
        <source>Vela Nestpose gives you the interpretation of the sleeping pose that you and partner adopt. Your sleeping pose is a reflection of the kind of relationship you share.</source>
        <translation>Vela Nestpose は、あなたとパートナーの寝相を診断します。寝相には、おふたりがどんな関係にあるのかがそのまま表れます。</translation>
    </message>
    <message>
        <source>Answer the below question only on your instincts and see what the result has to show!</source>
        <translation>直感だけで下の質問に答えて、どんな結果が出るか見てみましょう！</translation>
    </message>
    <message>
        <source>Answer the following question</source>
        <translation>次の質問に答えてください</translation>
    </message>
    <message>
        <source>Your Nestpose Interpretation</source>
        <translation>おふたりの寝相診断</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation>結果をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save Result As Picture...</source>
        <translation>結果を画像として保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>このソフトをあなたのサイトとコブランディング。  リピーターもアクセスも増やせます。ここにサイト名 &amp;  リンクを掲載。詳しくは「ヘルプ」をご覧ください。    コブランディングの詳細はこちら。</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>在宅ビジネスのチャンス。ネットで起業して稼ぎましょう。このソフトを、あなたのサイトのブランドで提供できます。詳しくはこちら。</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Vela Nestpose is one member of the Orivane Softwares, a growing family of programs for your desktop. Between them they cover a great many subjects: love and friendship, dreams and their meanings, names and numbers, the stars, colours, symbols and much more.

Every Orivane program is simple, easy to use, fun and informative, made to be enjoyed in a few spare minutes. Try them for yourself, and when you find one you like, share it with your friends and family so that they can enjoy it too. Have fun exploring!</source>
        <translation>Vela Nestpose は、増え続けるパソコン向けソフトのシリーズ、Orivane Softwares の一員です。シリーズ全体では、恋愛と友情、夢とその意味、名前と数字、星、色、シンボルなど、さまざまなテーマを扱っています。

Orivane のソフトはどれもシンプルで使いやすく、楽しくてためになり、ちょっとした空き時間に気軽に使えるように作られています。ぜひ試してみて、気に入ったものが見つかったら、友だちや家族にも教えて一緒に楽しんでもらいましょう。お気に入り探しを楽しんでください！</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>今すぐ %1 にアクセス</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>友だちに紹介</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>メールアドレスにスペースは使えません。</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>今すぐ紹介する(&amp;N)</translation>
    </message>
    <message>
        <source>Download Orivane Softwares</source>
        <translation>Orivane Softwares を入手</translation>
    </message>
    <message>
        <source>Click Here To Visit Orivane Softwares</source>
        <translation>Orivane Softwares にアクセス</translation>
    </message>
    <message>
        <source>Orivane Softwares, such as this can be created and maintained only with your support. The best way to support Orivane is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <translation>このソフトをはじめ、Orivane Softwares はあなたの応援があってこそ続けられます。いちばんの応援は、%1 に定期的にアクセスし、議論や活動に参加することです。</translation>
    </message>
    <message>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <translation>%1 に定期的にアクセスし、議論や活動に参加して %1 を応援してください。%1 へのアクセスなしに、ソフトは続けられません。</translation>
    </message>
    <message>
        <source>%1 is a FREE online discussion forum for all things mystic. To help %1 develop and maintain this software visit Orivane regularly.</source>
        <translation>%1 は、神秘の話題を何でも語り合える完全無料のフォーラムです。%1 がこのソフトを開発・維持できるよう、Orivane に定期的にアクセスしてください。</translation>
    </message>
    <message>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orivane Softwares.</source>
        <translation>%1 にはあなたの力が必要です。%1 の議論や活動に定期的に加わるだけで、Orivane Softwares の維持と開発を支えられます。</translation>
    </message>
</context>
</TS>
