<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Quiz</name>
    <message>
        <source>1. Which texture do you most love to touch?</source>
        <translation>1. Dokunmaya doyamadığınız doku hangisi?</translation>
    </message>
    <message>
        <source>2. How do you like your trousers or skirts to fit?</source>
        <translation>2. Pantolonunuz ya da eteğiniz nasıl otursun?</translation>
    </message>
    <message>
        <source>3. Which animal with a pouch is your favourite?</source>
        <translation>3. En sevdiğiniz keseli hayvan hangisi?</translation>
    </message>
    <message>
        <source>4. What is your idea of the perfect fairground attraction?</source>
        <translation>4. Hayalinizdeki lunapark eğlencesi hangisi?</translation>
    </message>
    <message>
        <source>5. Which kind of people make you most uneasy?</source>
        <translation>5. Sizi en çok ne tür insanlar tedirgin eder?</translation>
    </message>
    <message>
        <source>6. Do you own the gear for your favourite pastime?</source>
        <translation>6. En sevdiğiniz hobinin ekipmanı sizde var mı?</translation>
    </message>
    <message>
        <source>7. What is your history at the dentist?</source>
        <translation>7. Dişçideki siciliniz nasıl?</translation>
    </message>
    <message>
        <source>8. What is your favourite way of getting wet?</source>
        <translation>8. En çok nasıl ıslanmayı seversiniz?</translation>
    </message>
    <message>
        <source>9. Which food can you never resist?</source>
        <translation>9. Hangi yiyeceğe dayanamazsınız?</translation>
    </message>
    <message>
        <source>10. You have an evening to yourself. What do you do?</source>
        <translation>10. Bir akşam tamamen sizin. Ne yaparsınız?</translation>
    </message>
    <message>
        <source>11. How did you dance your very first slow dance?</source>
        <translation>11. İlk ağır parçada nasıl dans etmiştiniz?</translation>
    </message>
    <message>
        <source>12. Do you like the smell of fresh spray paint?</source>
        <translation>12. Taze sprey boya kokusunu sever misiniz?</translation>
    </message>
    <message>
        <source>The soft fur of a puppy or a kitten</source>
        <translation>Yavru kedi ya da köpeğin yumuşak tüyü</translation>
    </message>
    <message>
        <source>A metal key held until it is warm</source>
        <translation>Avuçta ısınmış metal bir anahtar</translation>
    </message>
    <message>
        <source>Pavement warmed by the afternoon sun</source>
        <translation>İkindi güneşiyle ısınmış kaldırım</translation>
    </message>
    <message>
        <source>A stick of chalk</source>
        <translation>Bir parça tebeşir</translation>
    </message>
    <message>
        <source>Roomy around the thighs</source>
        <translation>Uyluklarda bol ve rahat</translation>
    </message>
    <message>
        <source>A wrap style that opens at the side</source>
        <translation>Yandan açılan kruvaze kesim</translation>
    </message>
    <message>
        <source>Cut off short, or long legs rolled up</source>
        <translation>Kısaltılmış ya da paçaları kıvrılmış</translation>
    </message>
    <message>
        <source>Baggy and wide all the way down</source>
        <translation>Boydan boya salaş ve bol</translation>
    </message>
    <message>
        <source>The kangaroo</source>
        <translation>Kanguru</translation>
    </message>
    <message>
        <source>The sugar glider</source>
        <translation>Şeker planörü</translation>
    </message>
    <message>
        <source>The opossum</source>
        <translation>Opossum</translation>
    </message>
    <message>
        <source>The hamster, with its stuffed cheek pouches</source>
        <translation>Yanak keseleri tıka basa dolu hamster</translation>
    </message>
    <message>
        <source>Anything that spins, like the big wheel</source>
        <translation>Dönme dolap gibi dönen her şey</translation>
    </message>
    <message>
        <source>The water-pistol race</source>
        <translation>Su tabancası yarışı</translation>
    </message>
    <message>
        <source>Coins raining down from the sky</source>
        <translation>Gökten yağan bozuk paralar</translation>
    </message>
    <message>
        <source>A cowboy lasso show</source>
        <translation>Kovboy kement şovu</translation>
    </message>
    <message>
        <source>People who walk with stiff, rigid arms</source>
        <translation>Kolları kaskatı yürüyen insanlar</translation>
    </message>
    <message>
        <source>Clowns with more make-up under their masks</source>
        <translation>Maskenin altı da makyajlı palyaçolar</translation>
    </message>
    <message>
        <source>People who hang up wind chimes</source>
        <translation>Rüzgâr çanı asan insanlar</translation>
    </message>
    <message>
        <source>People whose hugs go on a little too long</source>
        <translation>Sarılmayı biraz fazla uzatanlar</translation>
    </message>
    <message>
        <source>Yes, I bought it second-hand</source>
        <translation>Evet, ikinci el aldım</translation>
    </message>
    <message>
        <source>No, I rent it, and I rarely go out anyway</source>
        <translation>Hayır, kiralıyorum, zaten pek dışarı çıkmam</translation>
    </message>
    <message>
        <source>Yes, it is somewhere in the garage</source>
        <translation>Evet, garajda bir yerlerde olacak</translation>
    </message>
    <message>
        <source>Yes, two complete sets</source>
        <translation>Evet, tam iki takım</translation>
    </message>
    <message>
        <source>I have a few fillings</source>
        <translation>Birkaç dolgum var</translation>
    </message>
    <message>
        <source>Only the changes that nature made</source>
        <translation>Ne varsa doğanın eseri</translation>
    </message>
    <message>
        <source>I fib to the dentist about flossing</source>
        <translation>Diş ipi konusunda dişçiye kıvırırım</translation>
    </message>
    <message>
        <source>I wear false teeth</source>
        <translation>Takma dişim var</translation>
    </message>
    <message>
        <source>A dip in the sea or a swimming pool</source>
        <translation>Denize ya da havuza girmek</translation>
    </message>
    <message>
        <source>A long soak in the tub</source>
        <translation>Küvette uzun bir banyo</translation>
    </message>
    <message>
        <source>A garden hose on a sunny day</source>
        <translation>Güneşli günde bahçe hortumu</translation>
    </message>
    <message>
        <source>Getting splashed at an aquarium show</source>
        <translation>Yunus gösterisinde ıslanmak</translation>
    </message>
    <message>
        <source>Sweets, chocolate and ice cream</source>
        <translation>Tatlı, çikolata ve dondurma</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Peynir</translation>
    </message>
    <message>
        <source>Anything fried and oily</source>
        <translation>Kızarmış, yağlı ne varsa</translation>
    </message>
    <message>
        <source>Whatever happens to be within reach</source>
        <translation>Elimin altında ne varsa</translation>
    </message>
    <message>
        <source>Eat a quick dinner on my own</source>
        <translation>Tek başıma ayaküstü yemek yerim</translation>
    </message>
    <message>
        <source>Have drinks with someone I have just met</source>
        <translation>Yeni tanıştığım biriyle bir şeyler içerim</translation>
    </message>
    <message>
        <source>Stay in and try out a new way of shaving</source>
        <translation>Evde kalıp yeni bir tıraş yöntemi denerim</translation>
    </message>
    <message>
        <source>Go to the cinema alone and talk back to the screen</source>
        <translation>Sinemaya yalnız gider, perdeye laf yetiştiririm</translation>
    </message>
    <message>
        <source>Touching only at the shoulders, keeping a gap</source>
        <translation>Sadece omuzlara dokunup mesafeyi koruyarak</translation>
    </message>
    <message>
        <source>Swaying on my own, gazing at the ceiling</source>
        <translation>Kendi kendime sallanıp tavanı seyrederek</translation>
    </message>
    <message>
        <source>Kneading my partner like dough</source>
        <translation>Dans partnerimi hamur gibi yoğurarak</translation>
    </message>
    <message>
        <source>Bouncing off the beat, eyes anywhere else</source>
        <translation>Ritimsiz hoplayıp oraya buraya bakınarak</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Bird In Hand</source>
        <translation>Avuçtaki kuş</translation>
    </message>
    <message>
        <source>You have both known loss, and for one of you this may be a second chance at love. In each other&apos;s arms you feel safe, and every night together is a quiet thank-you for having found each other.</source>
        <translation>İkiniz de kayıplar yaşamışsınız ve biriniz için bu, aşkta ikinci bir şans olabilir. Birbirinizin kollarında kendinizi güvende hissediyorsunuz ve birlikte geçen her gece, birbirinizi bulduğunuz için sessiz bir teşekkür.</translation>
    </message>
    <message>
        <source>Classic Spoons</source>
        <translation>Klasik kaşık</translation>
    </message>
    <message>
        <source>Yours is an easy, well-balanced match. Each of you senses what the other wants before a word is said, and the bond you share runs deeper than others may ever grasp.</source>
        <translation>Kolay anlaşan, dengeli bir çiftsiniz. Daha tek kelime edilmeden birbirinizin ne istediğini sezersiniz; aranızdaki bağ, başkalarının anlayabileceğinden çok daha derin.</translation>
    </message>
    <message>
        <source>Dormimos</source>
        <translation>Dormimos</translation>
    </message>
    <message>
        <source>At first glance you two look like a mismatched pair. Yet you give each other room to be yourselves, and it is exactly your contrast that holds you together.</source>
        <translation>İlk bakışta ikiniz ayrı dünyaların insanı gibisiniz. Ama birbirinize kendiniz olma fırsatı tanıyorsunuz ve sizi bir arada tutan da tam olarak aranızdaki bu zıtlık.</translation>
    </message>
    <message>
        <source>Excalibur</source>
        <translation>Excalibur</translation>
    </message>
    <message>
        <source>You make a handsome pair. You may cross swords now and then, but even in the middle of a quarrel neither of you forgets that you belong together.</source>
        <translation>Birbirinize çok yakışıyorsunuz. Zaman zaman kılıç kılıca gelseniz de, tartışmanın en kızıştığı anda bile ikiniz de birbiriniz için yaratıldığınızı unutmazsınız.</translation>
    </message>
    <message>
        <source>Fireman&apos;s Carry</source>
        <translation>İtfaiyeci taşıması</translation>
    </message>
    <message>
        <source>You are completely devoted to each other and trust each other without reserve. The rest of the world matters less, and outsiders may find you hard to get close to.</source>
        <translation>Kendinizi tümüyle birbirinize adamışsınız ve aranızdaki güven sınırsız. Dünyanın geri kalanı o kadar önemli değil; dışarıdakiler size yaklaşmakta zorlanabilir.</translation>
    </message>
    <message>
        <source>Paper Dolls</source>
        <translation>Kâğıt bebekler</translation>
    </message>
    <message>
        <source>You two need to feel each other near. Time apart makes you restless, and nothing settles you like lying side by side at the end of the day.</source>
        <translation>Birbirinizi hep yakınınızda hissetmeye ihtiyaç duyarsınız. Ayrı geçen zaman sizi huzursuz eder; günün sonunda yan yana uzanmak kadar hiçbir şey sizi yatıştırmaz.</translation>
    </message>
    <message>
        <source>Pinching Koala and Tree</source>
        <translation>Ağaca sarılan koala</translation>
    </message>
    <message>
        <source>You are an adaptable, harmonious couple, and the easy way you have together inspires your friends. No wonder your diary is always full of invitations.</source>
        <translation>Her duruma ayak uyduran, uyumlu bir çiftsiniz; aranızdaki rahatlık arkadaşlarınıza da ilham veriyor. Ajandanızın hep davetlerle dolu olmasına şaşmamalı.</translation>
    </message>
    <message>
        <source>Running Man</source>
        <translation>Koşan adam</translation>
    </message>
    <message>
        <source>One of you may doubt how committed the other really is, and trust does not come easily to you. Talk things through, or small misunderstandings may grow into big ones.</source>
        <translation>Biriniz diğerinin ilişkiye gerçekten ne kadar bağlı olduğundan şüphe ediyor olabilir; güvenmek size kolay gelmiyor. Açık açık konuşun, yoksa küçük yanlış anlaşılmalar çığ gibi büyüyebilir.</translation>
    </message>
    <message>
        <source>Tandem Cycle</source>
        <translation>Tandem bisiklet</translation>
    </message>
    <message>
        <source>You are a carefree, cheerful pair with few inhibitions. When trouble comes you meet it with a smile, keep pedalling together and never give up.</source>
        <translation>Tasasız, neşeli, pek de çekingen olmayan bir çiftsiniz. Zor günleri gülümseyerek karşılar, birlikte pedal çevirmeye devam eder, asla pes etmezsiniz.</translation>
    </message>
    <message>
        <source>Tetherball</source>
        <translation>İpli top</translation>
    </message>
    <message>
        <source>One of you is a free spirit and the other is more restrained. The compromise you have found works beautifully and brings out the best in both of you.</source>
        <translation>Biriniz özgür ruhlu, diğeriniz daha ölçülü. Bulduğunuz orta yol harika işliyor ve ikinizin de en iyi yanlarını ortaya çıkarıyor.</translation>
    </message>
    <message>
        <source>The Bubble Blower</source>
        <translation>Baloncuk üfleyen</translation>
    </message>
    <message>
        <source>You are always hunting for something new, in food, in clothes and in the way you live. Through all the changes, your partner is the one thing that stays the same.</source>
        <translation>Yemekte, giyimde ve yaşam tarzınızda hep yeni bir şeylerin peşindesiniz. Ama bunca değişikliğin ortasında bir tek birbirinizi değiştirmiyorsunuz.</translation>
    </message>
    <message>
        <source>The Cliffhanger</source>
        <translation>Uçurumun kenarında</translation>
    </message>
    <message>
        <source>This is the pose that follows a quarrel or a difference of opinion. For now each of you keeps to your own side and waits for time to mend things. It will.</source>
        <translation>Bu, bir tartışmanın ya da görüş ayrılığının ardından gelen pozisyondur. Şimdilik her biriniz kendi tarafında durup zamanın her şeyi yoluna koymasını bekliyor. Koyacak da.</translation>
    </message>
    <message>
        <source>The Colon</source>
        <translation>İki nokta üst üste</translation>
    </message>
    <message>
        <source>Neither of you is at ease in a crowd, and you are both happiest away from company. With each other, though, you feel surprisingly relaxed.</source>
        <translation>İkiniz de kalabalıkta huzursuz olursunuz ve en mutlu anlarınız insanlardan uzakta geçer. Baş başayken ise şaşırtıcı derecede rahatsınız.</translation>
    </message>
    <message>
        <source>The Seatbelt</source>
        <translation>Emniyet kemeri</translation>
    </message>
    <message>
        <source>You are a loving, happy couple who trust each other completely. You sleep long and soundly, feeling safe in each other&apos;s care.</source>
        <translation>Birbirine tümüyle güvenen, sevgi dolu, mutlu bir çiftsiniz. Birbirinize emanet olmanın huzuruyla uzun ve deliksiz uyursunuz.</translation>
    </message>
    <message>
        <source>The Springloader</source>
        <translation>Kurulu yay</translation>
    </message>
    <message>
        <source>You two are always after something new. You also have a knack for giving old things a fresh use, and that spirit keeps your life together lively.</source>
        <translation>İkiniz hep yeni bir şeylerin peşindesiniz. Eski şeylere yeni bir kullanım alanı bulmakta da üstünüze yoktur; bu ruh, ortak hayatınızı hep canlı tutar.</translation>
    </message>
    <message>
        <source>Toboggan</source>
        <translation>Kızak</translation>
    </message>
    <message>
        <source>You race to be first at everything, and the contest keeps you both sharp. Just take care that the race does not pull you in different directions.</source>
        <translation>Her konuda birinci olmak için yarışıyorsunuz ve bu rekabet ikinizi de diri tutuyor. Yalnız dikkat edin, bu yarış sizi farklı yönlere çekmesin.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>E-posta adresiniz</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Mesajınız</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Arkadaşın adı</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Arkadaşın e-posta adresi</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Lütfen iki farklı e-posta adresi girin.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Lütfen geçerli bir e-posta adresi girin.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Lütfen adınızı girin.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Lütfen mesajınızı girin.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Lütfen arkadaşınızın adını girin.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Your Couple Sleeping Position is</source>
        <translation>Çift olarak uyku pozisyonunuz</translation>
    </message>
    <message>
        <source>Your Couple Sleeping Position is %1: %2</source>
        <translation>Çift olarak uyku pozisyonunuz: %1. %2</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG resimleri</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>JPEG resimleri</translation>
    </message>
    <message>
        <source>BMP pictures</source>
        <translation>BMP resimleri</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>WebP resimleri</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 zaten var.<byte value="xd"/>Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The result could not be saved as %1<byte value="xd"/>%2</source>
        <translation>Sonuç %1 dosyasına kaydedilemedi.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>Program zaten çalışıyor.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Bu program için bir güncelleme çıkmış olabilir.<byte value="xd"/>Güncellemeleri denetlemek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Vela Nestpose interprets the sleeping position that you and your partner adopt. Different positions show different sides of one&apos;s personality, so knowing yours helps you analyse the relationship you share.</source>
        <translation>Vela Nestpose, sevgilinizle uyurken aldığınız pozisyonu yorumlar. Her pozisyon kişiliğin farklı bir yönünü gösterir; bu yüzden kendi pozisyonunuzu bilmek, aranızdaki ilişkiyi daha iyi anlamanıza yardımcı olur.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Bizi ziyaret edin: %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Evden iş fırsatı. Kendi internet işinizi kurup internetten para kazanın. Bu programı tamamen kendi markanızla web sitenizde sunun.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Ayrıntılar için tıklayın.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Click here to go to the next question</source>
        <translation>Sonraki soruya geç</translation>
    </message>
    <message>
        <source>Get My Vela Nestpose Result</source>
        <translation>Vela Nestpose sonucumu göster</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Çevrimiçi &amp;yardım</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Web sitemiz</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Bağış yap</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>İnternetten &amp;para kazan</translation>
    </message>
    <message>
        <source>All things mystic, one friendly forum. Visit us at %1</source>
        <translation>Mistik ne varsa, tek bir sıcak forumda. Bekleriz: %1</translation>
    </message>
    <message>
        <source>Vela Nestpose gives you the interpretation of the sleeping pose that you and partner adopt. Your sleeping pose is a reflection of the kind of relationship you share.</source>
        <translation>Vela Nestpose, sevgilinizle uyurken aldığınız pozisyonu sizin için yorumlar. Uyku pozisyonunuz, nasıl bir ilişkiniz olduğunun yansımasıdır.</translation>
    </message>
    <message>
        <source>Answer the below question only on your instincts and see what the result has to show!</source>
        <translation>Soruyu içinizden geldiği gibi yanıtlayın, bakalım sonuç ne gösterecek!</translation>
    </message>
    <message>
        <source>Answer the following question</source>
        <translation>Aşağıdaki soruyu yanıtlayın</translation>
    </message>
    <message>
        <source>Your Nestpose Interpretation</source>
        <translation>Nestpose yorumunuz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation>Sonucu &amp;kopyala</translation>
    </message>
    <message>
        <source>&amp;Save Result As Picture...</source>
        <translation>&amp;Resim olarak kaydet...</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Bu programı sitenizle ortak markalayın.  Daha çok ve daha sadık ziyaretçi çekin. Sitenizin adı ve bağlantısı burada olsun. Ayrıntılar “Yardım”da.    Ortak markalama için tıklayın.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Evden iş fırsatı. Kendi internet işinizi kurup internetten para kazanın. Bu programı tamamen kendi markanızla web sitenizde sunun. Ayrıntılar için tıklayın.</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Vela Nestpose is one member of the Orivane Softwares, a growing family of programs for your desktop. Between them they cover a great many subjects: love and friendship, dreams and their meanings, names and numbers, the stars, colours, symbols and much more.

Every Orivane program is simple, easy to use, fun and informative, made to be enjoyed in a few spare minutes. Try them for yourself, and when you find one you like, share it with your friends and family so that they can enjoy it too. Have fun exploring!</source>
        <translation>Vela Nestpose, masaüstünüz için giderek büyüyen Orivane Softwares program ailesinin bir üyesidir. Bu programlar birlikte pek çok konuyu ele alır: aşk ve arkadaşlık, rüyalar ve anlamları, isimler ve sayılar, yıldızlar, renkler, semboller ve çok daha fazlası.

Her Orivane programı basit, kullanımı kolay, eğlenceli ve bilgilendiricidir; birkaç boş dakikanızda keyifle kullanmanız için hazırlanmıştır. Kendiniz deneyin; beğendiğiniz bir program bulduğunuzda onlar da keyif alsın diye dostlarınız ve ailenizle paylaşın. İyi keşifler!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Hemen ziyaret edin: %1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Bizi önerin</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>E-posta adresinde boşluk olamaz.</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Öneriyi &amp;gönder</translation>
    </message>
    <message>
        <source>Download Orivane Softwares</source>
        <translation>Orivane programlarını indirin</translation>
    </message>
    <message>
        <source>Click Here To Visit Orivane Softwares</source>
        <translation>Orivane Softwares sitesine gidin</translation>
    </message>
    <message>
        <source>Orivane Softwares, such as this can be created and maintained only with your support. The best way to support Orivane is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <translation>Bunun gibi Orivane programları ancak sizin desteğinizle geliştirilip yaşatılabilir. Orivane için yapabileceğiniz en iyi şey, %1 adresini düzenli olarak ziyaret edip forumdaki tartışmalara ve diğer etkinliklere katılmaktır.</translation>
    </message>
    <message>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <translation>%1 adresini düzenli olarak ziyaret edin. Tartışmalara ve etkinliklere katılarak %1 sitesine destek olun. %1 sitesine düzenli uğramazsanız bu programlar yaşatılamaz.</translation>
    </message>
    <message>
        <source>%1 is a FREE online discussion forum for all things mystic. To help %1 develop and maintain this software visit Orivane regularly.</source>
        <translation>%1 mistik konulara adanmış ÜCRETSİZ bir forumdur. %1 bu programı geliştirip yaşatabilsin diye Orivane sitesine düzenli olarak uğrayın.</translation>
    </message>
    <message>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orivane Softwares.</source>
        <translation>%1 yardımınızı bekliyor. Tek yapmanız gereken, %1 sitesini düzenli ziyaret edip tartışma ve etkinliklere katılmak; böylece daha çok Orivane programını sürdürüp geliştirmemize yardım edersiniz.</translation>
    </message>
</context>
</TS>
