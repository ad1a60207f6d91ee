<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Quiz</name>
    <message>
        <source>1. Which texture do you most love to touch?</source>
        <translation>1. Qual textura você mais adora tocar?</translation>
    </message>
    <message>
        <source>2. How do you like your trousers or skirts to fit?</source>
        <translation>2. Como você prefere o caimento das calças e saias?</translation>
    </message>
    <message>
        <source>3. Which animal with a pouch is your favourite?</source>
        <translation>3. Qual é o seu animal com bolsa favorito?</translation>
    </message>
    <message>
        <source>4. What is your idea of the perfect fairground attraction?</source>
        <translation>4. Qual é a sua atração de parque de diversões ideal?</translation>
    </message>
    <message>
        <source>5. Which kind of people make you most uneasy?</source>
        <translation>5. Que tipo de gente mais incomoda você?</translation>
    </message>
    <message>
        <source>6. Do you own the gear for your favourite pastime?</source>
        <translation>6. Você tem equipamento próprio para o seu hobby favorito?</translation>
    </message>
    <message>
        <source>7. What is your history at the dentist?</source>
        <translation>7. Qual é o seu histórico no dentista?</translation>
    </message>
    <message>
        <source>8. What is your favourite way of getting wet?</source>
        <translation>8. Qual é o seu jeito favorito de se molhar?</translation>
    </message>
    <message>
        <source>9. Which food can you never resist?</source>
        <translation>9. A que comida você nunca resiste?</translation>
    </message>
    <message>
        <source>10. You have an evening to yourself. What do you do?</source>
        <translation>10. Você tem uma noite só para você. O que faz?</translation>
    </message>
    <message>
        <source>11. How did you dance your very first slow dance?</source>
        <translation>11. Como você dançou sua primeira música lenta?</translation>
    </message>
    <message>
        <source>12. Do you like the smell of fresh spray paint?</source>
        <translation>12. Você gosta do cheiro de tinta spray fresca?</translation>
    </message>
    <message>
        <source>The soft fur of a puppy or a kitten</source>
        <translation>O pelo macio de um cachorrinho ou gatinho</translation>
    </message>
    <message>
        <source>A metal key held until it is warm</source>
        <translation>Uma chave de metal aquecida na mão</translation>
    </message>
    <message>
        <source>Pavement warmed by the afternoon sun</source>
        <translation>Calçada aquecida pelo sol da tarde</translation>
    </message>
    <message>
        <source>A stick of chalk</source>
        <translation>Um pedaço de giz</translation>
    </message>
    <message>
        <source>Roomy around the thighs</source>
        <translation>Folgadas nas coxas</translation>
    </message>
    <message>
        <source>A wrap style that opens at the side</source>
        <translation>Transpassadas, com abertura lateral</translation>
    </message>
    <message>
        <source>Cut off short, or long legs rolled up</source>
        <translation>Curtinhas, ou compridas com barra dobrada</translation>
    </message>
    <message>
        <source>Baggy and wide all the way down</source>
        <translation>Largas e soltas até embaixo</translation>
    </message>
    <message>
        <source>The kangaroo</source>
        <translation>O canguru</translation>
    </message>
    <message>
        <source>The sugar glider</source>
        <translation>O petauro-do-açúcar</translation>
    </message>
    <message>
        <source>The opossum</source>
        <translation>O gambá</translation>
    </message>
    <message>
        <source>The hamster, with its stuffed cheek pouches</source>
        <translation>O hamster, com as bochechas recheadas</translation>
    </message>
    <message>
        <source>Anything that spins, like the big wheel</source>
        <translation>Tudo que gira, como a roda-gigante</translation>
    </message>
    <message>
        <source>The water-pistol race</source>
        <translation>O jogo da pistola d’água</translation>
    </message>
    <message>
        <source>Coins raining down from the sky</source>
        <translation>Moedas chovendo do céu</translation>
    </message>
    <message>
        <source>A cowboy lasso show</source>
        <translation>Um show de laço de caubói</translation>
    </message>
    <message>
        <source>People who walk with stiff, rigid arms</source>
        <translation>Gente que anda com os braços duros</translation>
    </message>
    <message>
        <source>Clowns with more make-up under their masks</source>
        <translation>Palhaços com mais maquiagem sob a máscara</translation>
    </message>
    <message>
        <source>People who hang up wind chimes</source>
        <translation>Gente que pendura mensageiros dos ventos</translation>
    </message>
    <message>
        <source>People whose hugs go on a little too long</source>
        <translation>Gente que demora demais no abraço</translation>
    </message>
    <message>
        <source>Yes, I bought it second-hand</source>
        <translation>Sim, comprei usado</translation>
    </message>
    <message>
        <source>No, I rent it, and I rarely go out anyway</source>
        <translation>Não, eu alugo, e quase nunca saio mesmo</translation>
    </message>
    <message>
        <source>Yes, it is somewhere in the garage</source>
        <translation>Sim, está em algum canto da garagem</translation>
    </message>
    <message>
        <source>Yes, two complete sets</source>
        <translation>Sim, dois kits completos</translation>
    </message>
    <message>
        <source>I have a few fillings</source>
        <translation>Tenho algumas obturações</translation>
    </message>
    <message>
        <source>Only the changes that nature made</source>
        <translation>Só as mudanças que a natureza fez</translation>
    </message>
    <message>
        <source>I fib to the dentist about flossing</source>
        <translation>Minto para o dentista sobre o fio dental</translation>
    </message>
    <message>
        <source>I wear false teeth</source>
        <translation>Uso dentadura</translation>
    </message>
    <message>
        <source>A dip in the sea or a swimming pool</source>
        <translation>Um mergulho no mar ou na piscina</translation>
    </message>
    <message>
        <source>A long soak in the tub</source>
        <translation>Um longo banho de banheira</translation>
    </message>
    <message>
        <source>A garden hose on a sunny day</source>
        <translation>Mangueira no quintal ao sol</translation>
    </message>
    <message>
        <source>Getting splashed at an aquarium show</source>
        <translation>Levar um banho num show de golfinhos</translation>
    </message>
    <message>
        <source>Sweets, chocolate and ice cream</source>
        <translation>Doces, chocolate e sorvete</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Queijo</translation>
    </message>
    <message>
        <source>Anything fried and oily</source>
        <translation>Frituras bem gordurosas</translation>
    </message>
    <message>
        <source>Whatever happens to be within reach</source>
        <translation>O que estiver ao alcance da mão</translation>
    </message>
    <message>
        <source>Eat a quick dinner on my own</source>
        <translation>Jantar algo rápido, sem companhia</translation>
    </message>
    <message>
        <source>Have drinks with someone I have just met</source>
        <translation>Beber com alguém que acabei de conhecer</translation>
    </message>
    <message>
        <source>Stay in and try out a new way of shaving</source>
        <translation>Ficar em casa e me barbear de um jeito novo</translation>
    </message>
    <message>
        <source>Go to the cinema alone and talk back to the screen</source>
        <translation>Ir ao cinema sem ninguém e bater boca com a tela</translation>
    </message>
    <message>
        <source>Touching only at the shoulders, keeping a gap</source>
        <translation>Só encostando os ombros, mantendo distância</translation>
    </message>
    <message>
        <source>Swaying on my own, gazing at the ceiling</source>
        <translation>Balançando na minha, olhando para o teto</translation>
    </message>
    <message>
        <source>Kneading my partner like dough</source>
        <translation>Sovando meu par feito massa de pão</translation>
    </message>
    <message>
        <source>Bouncing off the beat, eyes anywhere else</source>
        <translation>Pulando fora do ritmo, olhando para outro lado</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Bird In Hand</source>
        <translation>Pássaro na mão</translation>
    </message>
    <message>
        <source>You have both known loss, and for one of you this may be a second chance at love. In each other&apos;s arms you feel safe, and every night together is a quiet thank-you for having found each other.</source>
        <translation>Vocês dois já conheceram a perda, e para um de vocês esta pode ser uma segunda chance no amor. Nos braços um do outro vocês se sentem seguros, e cada noite juntos é um obrigado silencioso por terem se encontrado.</translation>
    </message>
    <message>
        <source>Classic Spoons</source>
        <translation>Conchinha clássica</translation>
    </message>
    <message>
        <source>Yours is an easy, well-balanced match. Each of you senses what the other wants before a word is said, and the bond you share runs deeper than others may ever grasp.</source>
        <translation>Vocês formam um casal tranquilo e equilibrado. Cada um sente o que o outro quer antes mesmo de qualquer palavra, e o laço entre vocês é mais profundo do que os outros imaginam.</translation>
    </message>
    <message>
        <source>Dormimos</source>
        <translation>Dormimos</translation>
    </message>
    <message>
        <source>At first glance you two look like a mismatched pair. Yet you give each other room to be yourselves, and it is exactly your contrast that holds you together.</source>
        <translation>À primeira vista, vocês parecem um casal que não combina. Mas dão espaço um ao outro para serem quem são, e é justamente esse contraste que os mantém juntos.</translation>
    </message>
    <message>
        <source>Excalibur</source>
        <translation>Excalibur</translation>
    </message>
    <message>
        <source>You make a handsome pair. You may cross swords now and then, but even in the middle of a quarrel neither of you forgets that you belong together.</source>
        <translation>Vocês formam um belo casal. Às vezes cruzam espadas, mas mesmo no meio de uma briga nenhum dos dois esquece que vocês foram feitos um para o outro.</translation>
    </message>
    <message>
        <source>Fireman&apos;s Carry</source>
        <translation>Resgate de bombeiro</translation>
    </message>
    <message>
        <source>You are completely devoted to each other and trust each other without reserve. The rest of the world matters less, and outsiders may find you hard to get close to.</source>
        <translation>Vocês são totalmente dedicados um ao outro e confiam sem reservas. O resto do mundo importa menos, e quem é de fora pode ter dificuldade de se aproximar de vocês.</translation>
    </message>
    <message>
        <source>Paper Dolls</source>
        <translation>Bonecas de papel</translation>
    </message>
    <message>
        <source>You two need to feel each other near. Time apart makes you restless, and nothing settles you like lying side by side at the end of the day.</source>
        <translation>Vocês dois precisam se sentir por perto. Ficar longe deixa os dois inquietos, e nada os acalma tanto quanto deitar lado a lado no fim do dia.</translation>
    </message>
    <message>
        <source>Pinching Koala and Tree</source>
        <translation>Coala na árvore</translation>
    </message>
    <message>
        <source>You are an adaptable, harmonious couple, and the easy way you have together inspires your friends. No wonder your diary is always full of invitations.</source>
        <translation>Vocês são um casal adaptável e harmonioso, e a leveza entre vocês inspira os amigos. Não é à toa que a agenda de vocês vive cheia de convites.</translation>
    </message>
    <message>
        <source>Running Man</source>
        <translation>O corredor</translation>
    </message>
    <message>
        <source>One of you may doubt how committed the other really is, and trust does not come easily to you. Talk things through, or small misunderstandings may grow into big ones.</source>
        <translation>Talvez um de vocês duvide do compromisso do outro, e confiar não é fácil para vocês. Conversem abertamente, ou pequenos mal-entendidos podem virar grandes.</translation>
    </message>
    <message>
        <source>Tandem Cycle</source>
        <translation>Bicicleta a dois</translation>
    </message>
    <message>
        <source>You are a carefree, cheerful pair with few inhibitions. When trouble comes you meet it with a smile, keep pedalling together and never give up.</source>
        <translation>Vocês são um casal despreocupado e alegre, com poucas inibições. Quando vêm os problemas, vocês sorriem, seguem pedalando juntos e nunca desistem.</translation>
    </message>
    <message>
        <source>Tetherball</source>
        <translation>Bola na corda</translation>
    </message>
    <message>
        <source>One of you is a free spirit and the other is more restrained. The compromise you have found works beautifully and brings out the best in both of you.</source>
        <translation>Um de vocês é um espírito livre e o outro é mais contido. O meio-termo que vocês encontraram funciona muito bem e traz à tona o melhor dos dois.</translation>
    </message>
    <message>
        <source>The Bubble Blower</source>
        <translation>Bolhas de sabão</translation>
    </message>
    <message>
        <source>You are always hunting for something new, in food, in clothes and in the way you live. Through all the changes, your partner is the one thing that stays the same.</source>
        <translation>Vocês estão sempre em busca de algo novo, na comida, nas roupas e no jeito de viver. Em meio a tantas mudanças, o outro é a única coisa que não muda.</translation>
    </message>
    <message>
        <source>The Cliffhanger</source>
        <translation>À beira do abismo</translation>
    </message>
    <message>
        <source>This is the pose that follows a quarrel or a difference of opinion. For now each of you keeps to your own side and waits for time to mend things. It will.</source>
        <translation>Esta é a posição que vem depois de uma briga ou de uma diferença de opinião. Por enquanto, cada um fica no seu canto e espera o tempo resolver as coisas. E ele resolve.</translation>
    </message>
    <message>
        <source>The Colon</source>
        <translation>Dois-pontos</translation>
    </message>
    <message>
        <source>Neither of you is at ease in a crowd, and you are both happiest away from company. With each other, though, you feel surprisingly relaxed.</source>
        <translation>Nenhum dos dois fica à vontade na multidão, e vocês são mais felizes longe de todos. Um com o outro, porém, ficam surpreendentemente relaxados.</translation>
    </message>
    <message>
        <source>The Seatbelt</source>
        <translation>O cinto de segurança</translation>
    </message>
    <message>
        <source>You are a loving, happy couple who trust each other completely. You sleep long and soundly, feeling safe in each other&apos;s care.</source>
        <translation>Vocês são um casal carinhoso e feliz que confia totalmente um no outro. Têm um sono longo e profundo, sentindo-se seguros aos cuidados um do outro.</translation>
    </message>
    <message>
        <source>The Springloader</source>
        <translation>A mola</translation>
    </message>
    <message>
        <source>You two are always after something new. You also have a knack for giving old things a fresh use, and that spirit keeps your life together lively.</source>
        <translation>Vocês dois estão sempre atrás de algo novo. Também têm o dom de dar um novo uso às coisas velhas, e esse espírito mantém animada a vida a dois.</translation>
    </message>
    <message>
        <source>Toboggan</source>
        <translation>O tobogã</translation>
    </message>
    <message>
        <source>You race to be first at everything, and the contest keeps you both sharp. Just take care that the race does not pull you in different directions.</source>
        <translation>Vocês disputam quem chega primeiro em tudo, e a competição mantém os dois afiados. Só tomem cuidado para que a corrida não leve cada um para um lado.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Seu e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Sua mensagem</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nome do amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-mail do amigo</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Digite dois endereços de e-mail diferentes</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Digite um endereço de e-mail válido</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Digite seu nome</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Digite sua mensagem</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Digite o nome do seu amigo</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Your Couple Sleeping Position is</source>
        <translation>A posição de dormir de vocês é</translation>
    </message>
    <message>
        <source>Your Couple Sleeping Position is %1: %2</source>
        <translation>A posição de dormir de vocês é %1: %2</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Imagens PNG</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>Imagens JPEG</translation>
    </message>
    <message>
        <source>BMP pictures</source>
        <translation>Imagens BMP</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>Imagens WebP</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>O arquivo %1 já existe.<byte value="xd"/>Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>The result could not be saved as %1<byte value="xd"/>%2</source>
        <translation>Não foi possível salvar o resultado como %1<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>O programa já está em execução</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Pode haver uma atualização disponível para este programa.<byte value="xd"/>Deseja verificar se há atualizações?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Vela Nestpose interprets the sleeping position that you and your partner adopt. Different positions show different sides of one&apos;s personality, so knowing yours helps you analyse the relationship you share.</source>
        <translation>O Vela Nestpose interpreta a posição em que você e seu amor dormem. Cada posição revela lados diferentes da personalidade, então conhecer a de vocês ajuda a analisar o relacionamento.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Visite-nos em %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Oportunidade de trabalho em casa. Abra seu próprio negócio na internet e ganhe dinheiro online. Tenha este programa com a marca do seu site.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Clique aqui e saiba mais.</translation>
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
        <translation>Clique aqui para ir à próxima pergunta</translation>
    </message>
    <message>
        <source>Get My Vela Nestpose Result</source>
        <translation>Ver meu resultado do Vela Nestpose</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ajuda &amp;online</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitar nosso site</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Verificar &amp;atualizações</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Sobre o programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Ganhar dinheiro</translation>
    </message>
    <message>
        <source>All things mystic, one friendly forum. Visit us at %1</source>
        <translation>Tudo sobre o místico num fórum amigo. Visite-nos em %1</translation>
    </message>
    <message>
        <source>Vela Nestpose gives you the interpretation of the sleeping pose that you and partner adopt. Your sleeping pose is a reflection of the kind of relationship you share.</source>
        <translation>O Vela Nestpose interpreta a posição em que você e seu amor dormem. A posição de vocês na cama reflete o tipo de relação que têm.</translation>
    </message>
    <message>
        <source>Answer the below question only on your instincts and see what the result has to show!</source>
        <translation>Responda à pergunta abaixo só por instinto e veja o que o resultado revela!</translation>
    </message>
    <message>
        <source>Answer the following question</source>
        <translation>Responda à pergunta a seguir</translation>
    </message>
    <message>
        <source>Your Nestpose Interpretation</source>
        <translation>A interpretação Nestpose de vocês</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation>&amp;Copiar resultado</translation>
    </message>
    <message>
        <source>&amp;Save Result As Picture...</source>
        <translation>&amp;Salvar resultado como imagem...</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Divulgue seu site com este programa.  Mais fidelidade e tráfego para o seu site. Coloque aqui o nome e o link do seu site. Detalhes no menu “Ajuda”.    Clique aqui e saiba mais sobre co-branding.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Oportunidade de trabalho em casa. Abra seu próprio negócio na internet e ganhe dinheiro online. Tenha este programa com a marca do seu site. Clique aqui e saiba mais.</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Visite %1 agora</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Indique um amigo</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>O e-mail não pode conter espaços</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Indicar &amp;agora</translation>
    </message>
    <message>
        <source>Download Orivane Softwares</source>
        <translation>Baixe os Orivane Softwares</translation>
    </message>
    <message>
        <source>Click Here To Visit Orivane Softwares</source>
        <translation>Conheça os Orivane Softwares</translation>
    </message>
    <message>
        <source>Orivane Softwares, such as this can be created and maintained only with your support. The best way to support Orivane is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <translation>Os Orivane Softwares, como este, só podem ser criados e mantidos com o seu apoio. A melhor forma de apoiar a Orivane é visitar o %1 regularmente e participar das discussões e outras atividades do fórum.</translation>
    </message>
    <message>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <translation>Visite o %1 regularmente. Apoie o %1 participando das discussões e outras atividades. Estes programas não podem ser mantidos sem as suas visitas regulares ao %1</translation>
    </message>
    <message>
        <source>%1 is a FREE online discussion forum for all things mystic. To help %1 develop and maintain this software visit Orivane regularly.</source>
        <translation>O %1 é um fórum de discussão GRATUITO sobre tudo o que é místico. Para ajudar o %1 a desenvolver e manter este programa, visite a Orivane regularmente.</translation>
    </message>
    <message>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orivane Softwares.</source>
        <translation>O %1 precisa da sua ajuda. Basta visitar o %1 regularmente e participar das várias discussões e atividades para nos ajudar a manter e desenvolver mais Orivane Softwares.</translation>
    </message>
    <message>
        <source>Vela Nestpose is one member of the Orivane Softwares, a growing family of programs for your desktop. Between them they cover a great many subjects: love and friendship, dreams and their meanings, names and numbers, the stars, colours, symbols and much more.

Every Orivane program is simple, easy to use, fun and informative, made to be enjoyed in a few spare minutes. Try them for yourself, and when you find one you like, share it with your friends and family so that they can enjoy it too. Have fun exploring!</source>
        <translation>O Vela Nestpose é um dos Orivane Softwares, uma família crescente de programas para o seu computador. Juntos, tratam de muitos assuntos: amor e amizade, sonhos e seus significados, nomes e números, as estrelas, cores, símbolos e muito mais.

Cada programa Orivane é simples, fácil de usar, divertido e informativo, feito para alguns minutos livres. Experimente e, quando achar um de que goste, compartilhe com amigos e família para que também aproveitem. Divirta-se explorando!</translation>
    </message>
</context>
</TS>
