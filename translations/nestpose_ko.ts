<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Quiz</name>
    <message>
        <source>1. Which texture do you most love to touch?</source>
        <translation>1. 만질 때 가장 기분 좋은 감촉은 무엇인가요?</translation>
    </message>
    <message>
        <source>2. How do you like your trousers or skirts to fit?</source>
        <translation>2. 바지나 치마는 어떤 핏을 좋아하나요?</translation>
    </message>
    <message>
        <source>3. Which animal with a pouch is your favourite?</source>
        <translation>3. 주머니 달린 동물 중 누가 가장 좋은가요?</translation>
    </message>
    <message>
        <source>4. What is your idea of the perfect fairground attraction?</source>
        <translation>4. 놀이공원에서 최고의 즐길 거리는 무엇인가요?</translation>
    </message>
    <message>
        <source>5. Which kind of people make you most uneasy?</source>
        <translation>5. 어떤 사람들을 보면 가장 마음이 불편한가요?</translation>
    </message>
    <message>
        <source>6. Do you own the gear for your favourite pastime?</source>
        <translation>6. 가장 좋아하는 취미, 장비는 직접 갖고 있나요?</translation>
    </message>
    <message>
        <source>7. What is your history at the dentist?</source>
        <translation>7. 치과 이력은 어떻게 되나요?</translation>
    </message>
    <message>
        <source>8. What is your favourite way of getting wet?</source>
        <translation>8. 어떻게 물에 젖는 게 가장 좋은가요?</translation>
    </message>
    <message>
        <source>9. Which food can you never resist?</source>
        <translation>9. 도저히 못 참는 음식은 무엇인가요?</translation>
    </message>
    <message>
        <source>10. You have an evening to yourself. What do you do?</source>
        <translation>10. 혼자만의 저녁이 생겼어요. 무엇을 하나요?</translation>
    </message>
    <message>
        <source>11. How did you dance your very first slow dance?</source>
        <translation>11. 생애 첫 블루스는 어떻게 췄나요?</translation>
    </message>
    <message>
        <source>12. Do you like the smell of fresh spray paint?</source>
        <translation>12. 갓 뿌린 스프레이 페인트 냄새를 좋아하나요?</translation>
    </message>
    <message>
        <source>The soft fur of a puppy or a kitten</source>
        <translation>강아지나 아기 고양이의 보드라운 털</translation>
    </message>
    <message>
        <source>A metal key held until it is warm</source>
        <translation>손에 쥐어 따뜻해진 금속 열쇠</translation>
    </message>
    <message>
        <source>Pavement warmed by the afternoon sun</source>
        <translation>오후 햇살에 따끈해진 보도블록</translation>
    </message>
    <message>
        <source>A stick of chalk</source>
        <translation>분필 한 자루</translation>
    </message>
    <message>
        <source>Roomy around the thighs</source>
        <translation>허벅지가 넉넉한 핏</translation>
    </message>
    <message>
        <source>A wrap style that opens at the side</source>
        <translation>옆으로 여미는 랩 스타일</translation>
    </message>
    <message>
        <source>Cut off short, or long legs rolled up</source>
        <translation>짧게 자르거나, 길면 돌돌 걷어 입기</translation>
    </message>
    <message>
        <source>Baggy and wide all the way down</source>
        <translation>밑단까지 통 넓고 헐렁한 핏</translation>
    </message>
    <message>
        <source>The kangaroo</source>
        <translation>캥거루</translation>
    </message>
    <message>
        <source>The sugar glider</source>
        <translation>슈가글라이더</translation>
    </message>
    <message>
        <source>The opossum</source>
        <translation>주머니쥐</translation>
    </message>
    <message>
        <source>The hamster, with its stuffed cheek pouches</source>
        <translation>볼주머니가 빵빵한 햄스터</translation>
    </message>
    <message>
        <source>Anything that spins, like the big wheel</source>
        <translation>관람차처럼 빙글빙글 도는 건 뭐든지</translation>
    </message>
    <message>
        <source>The water-pistol race</source>
        <translation>물총 쏘기 경주</translation>
    </message>
    <message>
        <source>Coins raining down from the sky</source>
        <translation>하늘에서 비처럼 쏟아지는 동전</translation>
    </message>
    <message>
        <source>A cowboy lasso show</source>
        <translation>카우보이 올가미 쇼</translation>
    </message>
    <message>
        <source>People who walk with stiff, rigid arms</source>
        <translation>팔을 뻣뻣하게 굳히고 걷는 사람</translation>
    </message>
    <message>
        <source>Clowns with more make-up under their masks</source>
        <translation>가면을 벗겨도 또 분장인 광대</translation>
    </message>
    <message>
        <source>People who hang up wind chimes</source>
        <translation>윈드차임을 매다는 사람</translation>
    </message>
    <message>
        <source>People whose hugs go on a little too long</source>
        <translation>포옹이 미묘하게 긴 사람</translation>
    </message>
    <message>
        <source>Yes, I bought it second-hand</source>
        <translation>네, 중고로 샀어요</translation>
    </message>
    <message>
        <source>No, I rent it, and I rarely go out anyway</source>
        <translation>아니요, 빌려 써요. 어차피 잘 안 나가요</translation>
    </message>
    <message>
        <source>Yes, it is somewhere in the garage</source>
        <translation>네, 차고 어딘가에 있어요</translation>
    </message>
    <message>
        <source>Yes, two complete sets</source>
        <translation>네, 풀세트로 두 벌 있어요</translation>
    </message>
    <message>
        <source>I have a few fillings</source>
        <translation>이를 몇 개 때웠어요</translation>
    </message>
    <message>
        <source>Only the changes that nature made</source>
        <translation>세월이 바꿔 놓은 것뿐이에요</translation>
    </message>
    <message>
        <source>I fib to the dentist about flossing</source>
        <translation>치과에서 치실 한다고 살짝 둘러대요</translation>
    </message>
    <message>
        <source>I wear false teeth</source>
        <translation>틀니를 껴요</translation>
    </message>
    <message>
        <source>A dip in the sea or a swimming pool</source>
        <translation>바다나 수영장에 풍덩</translation>
    </message>
    <message>
        <source>A long soak in the tub</source>
        <translation>욕조에 오래 몸 담그기</translation>
    </message>
    <message>
        <source>A garden hose on a sunny day</source>
        <translation>햇볕 좋은 날 마당 호스 물줄기</translation>
    </message>
    <message>
        <source>Getting splashed at an aquarium show</source>
        <translation>아쿠아리움 쇼에서 물벼락 맞기</translation>
    </message>
    <message>
        <source>Sweets, chocolate and ice cream</source>
        <translation>사탕, 초콜릿, 아이스크림</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>치즈</translation>
    </message>
    <message>
        <source>Anything fried and oily</source>
        <translation>기름진 튀김이라면 뭐든지</translation>
    </message>
    <message>
        <source>Whatever happens to be within reach</source>
        <translation>손 닿는 곳에 있는 건 뭐든지</translation>
    </message>
    <message>
        <source>Eat a quick dinner on my own</source>
        <translation>혼자 후딱 저녁 먹기</translation>
    </message>
    <message>
        <source>Have drinks with someone I have just met</source>
        <translation>방금 만난 사람과 한잔하기</translation>
    </message>
    <message>
        <source>Stay in and try out a new way of shaving</source>
        <translation>집에서 새로운 면도법 시도하기</translation>
    </message>
    <message>
        <source>Go to the cinema alone and talk back to the screen</source>
        <translation>혼자 영화관 가서 스크린에 말대꾸하기</translation>
    </message>
    <message>
        <source>Touching only at the shoulders, keeping a gap</source>
        <translation>어깨만 닿게, 거리를 두고</translation>
    </message>
    <message>
        <source>Swaying on my own, gazing at the ceiling</source>
        <translation>혼자 흔들흔들, 천장만 바라보며</translation>
    </message>
    <message>
        <source>Kneading my partner like dough</source>
        <translation>춤 상대를 반죽처럼 주무르며</translation>
    </message>
    <message>
        <source>Bouncing off the beat, eyes anywhere else</source>
        <translation>엇박자로 통통 튀며, 눈은 딴 데로</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>네</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Bird In Hand</source>
        <translation>손안의 새</translation>
    </message>
    <message>
        <source>You have both known loss, and for one of you this may be a second chance at love. In each other&apos;s arms you feel safe, and every night together is a quiet thank-you for having found each other.</source>
        <translation>두 사람 모두 상실의 아픔을 겪어 봤고, 둘 중 한 사람에게는 이번 사랑이 두 번째 기회일지도 몰라요. 서로의 품에 안기면 마음이 놓이고, 함께하는 밤마다 서로를 만난 것에 조용히 감사하게 돼요.</translation>
    </message>
    <message>
        <source>Classic Spoons</source>
        <translation>포갠 숟가락</translation>
    </message>
    <message>
        <source>Yours is an easy, well-balanced match. Each of you senses what the other wants before a word is said, and the bond you share runs deeper than others may ever grasp.</source>
        <translation>두 사람은 편안하고 균형 잡힌 커플이에요. 말하지 않아도 서로 원하는 것을 알아채고, 둘 사이의 유대는 다른 사람들이 짐작도 못 할 만큼 깊어요.</translation>
    </message>
    <message>
        <source>Dormimos</source>
        <translation>도르미모스</translation>
    </message>
    <message>
        <source>At first glance you two look like a mismatched pair. Yet you give each other room to be yourselves, and it is exactly your contrast that holds you together.</source>
        <translation>얼핏 보면 두 사람은 어울리지 않는 커플 같아요. 하지만 서로가 있는 그대로 지낼 수 있게 여유를 주고, 바로 그 차이가 두 사람을 하나로 묶어 줘요.</translation>
    </message>
    <message>
        <source>Excalibur</source>
        <translation>엑스칼리버</translation>
    </message>
    <message>
        <source>You make a handsome pair. You may cross swords now and then, but even in the middle of a quarrel neither of you forgets that you belong together.</source>
        <translation>두 사람은 보기 좋은 커플이에요. 가끔은 서로 날을 세우기도 하지만, 한창 다투는 중에도 둘 다 서로가 천생연분이라는 걸 잊지 않아요.</translation>
    </message>
    <message>
        <source>Fireman&apos;s Carry</source>
        <translation>소방관 업기</translation>
    </message>
    <message>
        <source>You are completely devoted to each other and trust each other without reserve. The rest of the world matters less, and outsiders may find you hard to get close to.</source>
        <translation>두 사람은 서로에게 온 마음을 다하고 조건 없이 믿어요. 둘에게 바깥세상은 그리 중요하지 않아서, 주변 사람들은 다가가기 어렵다고 느낄 수도 있어요.</translation>
    </message>
    <message>
        <source>Paper Dolls</source>
        <translation>종이 인형</translation>
    </message>
    <message>
        <source>You two need to feel each other near. Time apart makes you restless, and nothing settles you like lying side by side at the end of the day.</source>
        <translation>두 사람은 서로가 가까이 있다는 걸 느껴야 안심이 돼요. 떨어져 있으면 안절부절못하고, 하루를 마치고 나란히 누울 때만큼 마음이 편안해지는 순간은 없어요.</translation>
    </message>
    <message>
        <source>Pinching Koala and Tree</source>
        <translation>나무에 매달린 코알라</translation>
    </message>
    <message>
        <source>You are an adaptable, harmonious couple, and the easy way you have together inspires your friends. No wonder your diary is always full of invitations.</source>
        <translation>두 사람은 유연하고 조화로운 커플이고, 함께 있을 때의 편안한 모습은 친구들에게 좋은 본보기가 돼요. 두 사람의 일정이 늘 초대로 꽉 차 있을 수밖에요.</translation>
    </message>
    <message>
        <source>Running Man</source>
        <translation>달리는 사람</translation>
    </message>
    <message>
        <source>One of you may doubt how committed the other really is, and trust does not come easily to you. Talk things through, or small misunderstandings may grow into big ones.</source>
        <translation>둘 중 한 사람은 상대가 얼마나 진심인지 의심할지도 모르고, 두 사람 모두 쉽게 믿음을 주지 못해요. 마음을 터놓고 이야기해 보세요. 안 그러면 작은 오해가 큰 오해로 번질 수 있어요.</translation>
    </message>
    <message>
        <source>Tandem Cycle</source>
        <translation>2인용 자전거</translation>
    </message>
    <message>
        <source>You are a carefree, cheerful pair with few inhibitions. When trouble comes you meet it with a smile, keep pedalling together and never give up.</source>
        <translation>두 사람은 태평하고 명랑하며 거리낌도 별로 없는 커플이에요. 어려움이 닥쳐도 웃으며 맞서고, 함께 페달을 밟으며 절대 포기하지 않아요.</translation>
    </message>
    <message>
        <source>Tetherball</source>
        <translation>줄에 매단 공</translation>
    </message>
    <message>
        <source>One of you is a free spirit and the other is more restrained. The compromise you have found works beautifully and brings out the best in both of you.</source>
        <translation>한 사람은 자유로운 영혼이고, 다른 한 사람은 좀 더 절제하는 편이에요. 두 사람이 찾은 타협점은 아주 잘 맞아떨어져서, 서로의 가장 좋은 면을 끌어내 줘요.</translation>
    </message>
    <message>
        <source>The Bubble Blower</source>
        <translation>비눗방울 불기</translation>
    </message>
    <message>
        <source>You are always hunting for something new, in food, in clothes and in the way you live. Through all the changes, your partner is the one thing that stays the same.</source>
        <translation>두 사람은 음식이든 옷이든 사는 방식이든 늘 새로운 것을 찾아다녀요. 그 모든 변화 속에서도 변하지 않는 단 하나는 바로 서로예요.</translation>
    </message>
    <message>
        <source>The Cliffhanger</source>
        <translation>벼랑 끝</translation>
    </message>
    <message>
        <source>This is the pose that follows a quarrel or a difference of opinion. For now each of you keeps to your own side and waits for time to mend things. It will.</source>
        <translation>다투거나 의견이 엇갈린 뒤에 나오는 자세예요. 지금은 각자 자기 쪽을 지키며 시간이 해결해 주기를 기다리는 중이에요. 시간이 약이라는 말, 이번에도 맞을 거예요.</translation>
    </message>
    <message>
        <source>The Colon</source>
        <translation>쌍점</translation>
    </message>
    <message>
        <source>Neither of you is at ease in a crowd, and you are both happiest away from company. With each other, though, you feel surprisingly relaxed.</source>
        <translation>두 사람 모두 북적이는 곳이 편하지 않고, 남들과 떨어져 있을 때 가장 행복해요. 그런데 둘이 함께 있을 때는 놀라울 만큼 편안해요.</translation>
    </message>
    <message>
        <source>The Seatbelt</source>
        <translation>안전벨트</translation>
    </message>
    <message>
        <source>You are a loving, happy couple who trust each other completely. You sleep long and soundly, feeling safe in each other&apos;s care.</source>
        <translation>두 사람은 서로를 전적으로 믿는 다정하고 행복한 커플이에요. 서로가 곁을 지켜 준다는 안도감 속에 오래도록 푹 자요.</translation>
    </message>
    <message>
        <source>The Springloader</source>
        <translation>용수철</translation>
    </message>
    <message>
        <source>You two are always after something new. You also have a knack for giving old things a fresh use, and that spirit keeps your life together lively.</source>
        <translation>두 사람은 늘 새로운 것을 좇아요. 낡은 물건에 새 쓰임새를 찾아 주는 재주도 있고, 그런 마음가짐 덕분에 함께하는 삶이 늘 활기차요.</translation>
    </message>
    <message>
        <source>Toboggan</source>
        <translation>썰매</translation>
    </message>
    <message>
        <source>You race to be first at everything, and the contest keeps you both sharp. Just take care that the race does not pull you in different directions.</source>
        <translation>두 사람은 무슨 일이든 서로 먼저 하려고 앞다투고, 그 경쟁 덕분에 둘 다 늘 감각이 살아 있어요. 다만 경주하다가 서로 다른 방향으로 멀어지지 않도록 조심하세요.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>내 이름</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>내 이메일 주소</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>내 메시지</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>친구 이름</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>친구 이메일 주소</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>내 이메일 주소와 친구 이메일 주소를 서로 다르게 입력해 주세요.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>올바른 이메일 주소를 입력해 주세요.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>이름을 입력해 주세요.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>메시지를 입력해 주세요.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>친구 이름을 입력해 주세요.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Your Couple Sleeping Position is</source>
        <translation>두 사람의 수면 자세는</translation>
    </message>
    <message>
        <source>Your Couple Sleeping Position is %1: %2</source>
        <translation>두 사람의 수면 자세는 ‘%1’! %2</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG 파일</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>JPEG 파일</translation>
    </message>
    <message>
        <source>BMP pictures</source>
        <translation>BMP 파일</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>WebP 파일</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 파일이 이미 있어요.<byte value="xd"/>이 파일을 바꿀까요?</translation>
    </message>
    <message>
        <source>The result could not be saved as %1<byte value="xd"/>%2</source>
        <translation>%1 파일에 결과를 저장하지 못했어요.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>프로그램이 이미 실행 중이에요.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>이 프로그램의 업데이트가 나와 있을 수도 있어요.<byte value="xd"/>업데이트를 확인해 볼까요?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Vela Nestpose interprets the sleeping position that you and your partner adopt. Different positions show different sides of one&apos;s personality, so knowing yours helps you analyse the relationship you share.</source>
        <translation>Vela Nestpose는 나와 연인이 함께 잠드는 자세를 해석해 줘요. 자세마다 성격의 다른 면이 드러나기 때문에, 두 사람의 자세를 알면 둘의 관계를 분석하는 데 도움이 돼요.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>%1 방문하기</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>재택 창업 기회. 나만의 인터넷 사업을 시작해 온라인으로 돈을 벌어 보세요. 이 프로그램에 내 웹사이트 브랜드를 입혀 보세요.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Click here to go to the next question</source>
        <translation>다음 질문으로 넘어가기</translation>
    </message>
    <message>
        <source>Get My Vela Nestpose Result</source>
        <translation>내 결과 보기</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>온라인 도움말(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>웹사이트 방문(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>업데이트 확인(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>프로그램 정보(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>후원하기(&amp;D)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>온라인 돈 벌기(&amp;O)</translation>
    </message>
    <message>
        <source>All things mystic, one friendly forum. Visit us at %1</source>
        <translation>신비로운 모든 것을 나누는 친근한 포럼, %1에 놀러 오세요</translation>
    </message>
    <message>
        <source>Vela Nestpose gives you the interpretation of the sleeping pose that you and partner adopt. Your sleeping pose is a reflection of the kind of relationship you share.</source>
        <translation>Vela Nestpose는 나와 연인이 잠잘 때의 자세를 해석해 줘요. 두 사람의 수면 자세에는 둘이 어떤 관계인지가 고스란히 담겨 있어요.</translation>
    </message>
    <message>
        <source>Answer the below question only on your instincts and see what the result has to show!</source>
        <translation>아래 질문에 직감만 믿고 답한 뒤, 결과가 무엇을 말해 주는지 확인해 보세요!</translation>
    </message>
    <message>
        <source>Answer the following question</source>
        <translation>다음 질문에 답해 주세요</translation>
    </message>
    <message>
        <source>Your Nestpose Interpretation</source>
        <translation>두 사람의 Vela Nestpose 해석</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation>결과 복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save Result As Picture...</source>
        <translation>결과를 그림으로 저장(&amp;S)...</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>이 프로그램을 내 사이트와 코브랜딩해 보세요.  방문자가 늘고 단골이 생겨요. 여기에 내 사이트 이름 &amp;  링크를 넣어 보세요. 자세한 내용은 ‘도움말’을 참고하세요.    코브랜딩에 대해 더 알아보려면 여기를 클릭하세요.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>재택 창업 기회. 나만의 인터넷 사업을 시작해 온라인으로 돈을 벌어 보세요. 이 프로그램에 내 웹사이트 브랜드를 입혀 보세요. 자세히 알아보려면 여기를 클릭하세요.</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Vela Nestpose is one member of the Orivane Softwares, a growing family of programs for your desktop. Between them they cover a great many subjects: love and friendship, dreams and their meanings, names and numbers, the stars, colours, symbols and much more.

Every Orivane program is simple, easy to use, fun and informative, made to be enjoyed in a few spare minutes. Try them for yourself, and when you find one you like, share it with your friends and family so that they can enjoy it too. Have fun exploring!</source>
        <translation>Vela Nestpose는 Orivane Softwares의 한 식구예요. Orivane Softwares는 컴퓨터에서 즐기는 프로그램들이 모여 점점 커 가는 가족으로, 사랑과 우정, 꿈과 해몽, 이름과 숫자, 별자리, 색깔, 상징 등 정말 다양한 주제를 다뤄요.

Orivane 프로그램은 모두 간단하고 쓰기 쉬우며, 재미있고 유익해요. 잠깐 짬이 날 때 즐기기에 딱 좋아요. 직접 써 보고 마음에 드는 프로그램을 찾으면 친구와 가족도 함께 즐길 수 있게 알려 주세요. 즐겁게 둘러보세요!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>지금 %1 방문하기</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>친구에게 추천</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>이메일 주소에는 공백을 넣을 수 없어요.</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>지금 추천하기(&amp;N)</translation>
    </message>
    <message>
        <source>Download Orivane Softwares</source>
        <translation>Orivane Softwares 다운로드</translation>
    </message>
    <message>
        <source>Click Here To Visit Orivane Softwares</source>
        <translation>Orivane Softwares 둘러보기</translation>
    </message>
    <message>
        <source>Orivane Softwares, such as this can be created and maintained only with your support. The best way to support Orivane is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <translation>이 프로그램 같은 Orivane Softwares는 꾸준한 응원이 있어야 만들고 이어 갈 수 있어요. 가장 좋은 응원은 %1에 자주 들러 토론과 여러 활동에 참여하는 거예요.</translation>
    </message>
    <message>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <translation>%1에 자주 들러 주세요. 토론과 여러 활동에 참여해 %1에 힘을 보태 주세요. 꾸준히 %1에 오셔야 이 프로그램들이 계속 나와요.</translation>
    </message>
    <message>
        <source>%1 is a FREE online discussion forum for all things mystic. To help %1 develop and maintain this software visit Orivane regularly.</source>
        <translation>%1에서는 신비로운 모든 것을 주제로 ‘무료’ 온라인 토론을 즐길 수 있어요. %1에서 이 프로그램을 개발하고 유지할 수 있도록 Orivane에 자주 들러 주세요.</translation>
    </message>
    <message>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orivane Softwares.</source>
        <translation>%1에서 도움을 기다려요. %1에 자주 들러 여러 토론과 활동에 참여해 주시면 돼요. 그러면 더 많은 Orivane Softwares를 유지하고 개발할 수 있어요.</translation>
    </message>
</context>
</TS>
