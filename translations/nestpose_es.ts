<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Quiz</name>
    <message>
        <source>1. Which texture do you most love to touch?</source>
        <translation>1. ¿Qué textura es la que más te gusta tocar?</translation>
    </message>
    <message>
        <source>2. How do you like your trousers or skirts to fit?</source>
        <translation>2. ¿Cómo te gusta que te queden los pantalones o faldas?</translation>
    </message>
    <message>
        <source>3. Which animal with a pouch is your favourite?</source>
        <translation>3. ¿Cuál es tu animal con bolsa favorito?</translation>
    </message>
    <message>
        <source>4. What is your idea of the perfect fairground attraction?</source>
        <translation>4. ¿Cuál sería para ti la atracción de feria perfecta?</translation>
    </message>
    <message>
        <source>5. Which kind of people make you most uneasy?</source>
        <translation>5. ¿Qué tipo de gente te incomoda más?</translation>
    </message>
    <message>
        <source>6. Do you own the gear for your favourite pastime?</source>
        <translation>6. ¿Tienes equipo propio para tu pasatiempo favorito?</translation>
    </message>
    <message>
        <source>7. What is your history at the dentist?</source>
        <translation>7. ¿Cuál es tu historial en el dentista?</translation>
    </message>
    <message>
        <source>8. What is your favourite way of getting wet?</source>
        <translation>8. ¿Cuál es tu forma favorita de mojarte?</translation>
    </message>
    <message>
        <source>9. Which food can you never resist?</source>
        <translation>9. ¿Qué comida es tu perdición?</translation>
    </message>
    <message>
        <source>10. You have an evening to yourself. What do you do?</source>
        <translation>10. Tienes una noche para ti. ¿Qué haces?</translation>
    </message>
    <message>
        <source>11. How did you dance your very first slow dance?</source>
        <translation>11. ¿Cómo bailaste tu primer lento?</translation>
    </message>
    <message>
        <source>12. Do you like the smell of fresh spray paint?</source>
        <translation>12. ¿Te gusta el olor a pintura fresca en espray?</translation>
    </message>
    <message>
        <source>The soft fur of a puppy or a kitten</source>
        <translation>El pelaje suave de un cachorro o gatito</translation>
    </message>
    <message>
        <source>A metal key held until it is warm</source>
        <translation>Una llave de metal ya tibia en la mano</translation>
    </message>
    <message>
        <source>Pavement warmed by the afternoon sun</source>
        <translation>La acera calentada por el sol de la tarde</translation>
    </message>
    <message>
        <source>A stick of chalk</source>
        <translation>Una barrita de tiza</translation>
    </message>
    <message>
        <source>Roomy around the thighs</source>
        <translation>Amplios en los muslos</translation>
    </message>
    <message>
        <source>A wrap style that opens at the side</source>
        <translation>Estilo cruzado, abierto por un lado</translation>
    </message>
    <message>
        <source>Cut off short, or long legs rolled up</source>
        <translation>Cortos, o largos con el bajo doblado</translation>
    </message>
    <message>
        <source>Baggy and wide all the way down</source>
        <translation>Anchos y sueltos hasta abajo</translation>
    </message>
    <message>
        <source>The kangaroo</source>
        <translation>El canguro</translation>
    </message>
    <message>
        <source>The sugar glider</source>
        <translation>El petauro del azúcar</translation>
    </message>
    <message>
        <source>The opossum</source>
        <translation>La zarigüeya</translation>
    </message>
    <message>
        <source>The hamster, with its stuffed cheek pouches</source>
        <translation>El hámster, con sus mofletes bien llenos</translation>
    </message>
    <message>
        <source>Anything that spins, like the big wheel</source>
        <translation>Todo lo que gira, como la noria</translation>
    </message>
    <message>
        <source>The water-pistol race</source>
        <translation>La carrera de pistolas de agua</translation>
    </message>
    <message>
        <source>Coins raining down from the sky</source>
        <translation>Monedas que llueven del cielo</translation>
    </message>
    <message>
        <source>A cowboy lasso show</source>
        <translation>Un espectáculo de vaqueros con lazo</translation>
    </message>
    <message>
        <source>People who walk with stiff, rigid arms</source>
        <translation>Gente que camina con los brazos rígidos</translation>
    </message>
    <message>
        <source>Clowns with more make-up under their masks</source>
        <translation>Payasos con más maquillaje bajo la máscara</translation>
    </message>
    <message>
        <source>People who hang up wind chimes</source>
        <translation>Gente que cuelga campanas de viento</translation>
    </message>
    <message>
        <source>People whose hugs go on a little too long</source>
        <translation>Gente que abraza un pelín más de la cuenta</translation>
    </message>
    <message>
        <source>Yes, I bought it second-hand</source>
        <translation>Sí, lo compré de segunda mano</translation>
    </message>
    <message>
        <source>No, I rent it, and I rarely go out anyway</source>
        <translation>No, lo alquilo; total, casi nunca salgo</translation>
    </message>
    <message>
        <source>Yes, it is somewhere in the garage</source>
        <translation>Sí, está por algún lado del garaje</translation>
    </message>
    <message>
        <source>Yes, two complete sets</source>
        <translation>Sí, dos equipos completos</translation>
    </message>
    <message>
        <source>I have a few fillings</source>
        <translation>Tengo algunos empastes</translation>
    </message>
    <message>
        <source>Only the changes that nature made</source>
        <translation>Solo los cambios que hizo la naturaleza</translation>
    </message>
    <message>
        <source>I fib to the dentist about flossing</source>
        <translation>Le miento al dentista sobre el hilo dental</translation>
    </message>
    <message>
        <source>I wear false teeth</source>
        <translation>Uso dentadura postiza</translation>
    </message>
    <message>
        <source>A dip in the sea or a swimming pool</source>
        <translation>Un chapuzón en el mar o en la piscina</translation>
    </message>
    <message>
        <source>A long soak in the tub</source>
        <translation>Un buen rato en remojo en la bañera</translation>
    </message>
    <message>
        <source>A garden hose on a sunny day</source>
        <translation>La manguera del jardín en un día de sol</translation>
    </message>
    <message>
        <source>Getting splashed at an aquarium show</source>
        <translation>Que me salpiquen los delfines</translation>
    </message>
    <message>
        <source>Sweets, chocolate and ice cream</source>
        <translation>Golosinas, chocolate y helado</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Queso</translation>
    </message>
    <message>
        <source>Anything fried and oily</source>
        <translation>Todo lo frito y grasiento</translation>
    </message>
    <message>
        <source>Whatever happens to be within reach</source>
        <translation>Lo que tenga más a mano</translation>
    </message>
    <message>
        <source>Eat a quick dinner on my own</source>
        <translation>Cenar algo rápido a solas</translation>
    </message>
    <message>
        <source>Have drinks with someone I have just met</source>
        <translation>Tomar algo con alguien que acabo de conocer</translation>
    </message>
    <message>
        <source>Stay in and try out a new way of shaving</source>
        <translation>Probar en casa una nueva forma de afeitarme</translation>
    </message>
    <message>
        <source>Go to the cinema alone and talk back to the screen</source>
        <translation>Ir al cine a solas y contestarle a la pantalla</translation>
    </message>
    <message>
        <source>Touching only at the shoulders, keeping a gap</source>
        <translation>Tocándonos solo los hombros, guardando las distancias</translation>
    </message>
    <message>
        <source>Swaying on my own, gazing at the ceiling</source>
        <translation>Meciéndome a solas, mirando al techo</translation>
    </message>
    <message>
        <source>Kneading my partner like dough</source>
        <translation>Amasando a mi pareja de baile como si fuera masa</translation>
    </message>
    <message>
        <source>Bouncing off the beat, eyes anywhere else</source>
        <translation>Botando a destiempo, mirando a otro lado</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Bird In Hand</source>
        <translation>Pájaro en mano</translation>
    </message>
    <message>
        <source>You have both known loss, and for one of you this may be a second chance at love. In each other&apos;s arms you feel safe, and every night together is a quiet thank-you for having found each other.</source>
        <translation>Los dos habéis conocido la pérdida, y para uno de vosotros quizá sea una segunda oportunidad en el amor. En brazos del otro os sentís a salvo, y cada noche juntos es un «gracias» callado por haberos encontrado.</translation>
    </message>
    <message>
        <source>Classic Spoons</source>
        <translation>Cucharita clásica</translation>
    </message>
    <message>
        <source>Yours is an easy, well-balanced match. Each of you senses what the other wants before a word is said, and the bond you share runs deeper than others may ever grasp.</source>
        <translation>Lo vuestro es una relación sencilla y equilibrada. Cada uno adivina lo que quiere el otro antes de que diga nada, y vuestro vínculo es más profundo de lo que otros llegarán a entender.</translation>
    </message>
    <message>
        <source>Dormimos</source>
        <translation>Dormimos</translation>
    </message>
    <message>
        <source>At first glance you two look like a mismatched pair. Yet you give each other room to be yourselves, and it is exactly your contrast that holds you together.</source>
        <translation>A primera vista parecéis una pareja dispareja. Aun así, os dais espacio para ser vosotros mismos, y es justo vuestro contraste lo que os mantiene unidos.</translation>
    </message>
    <message>
        <source>Excalibur</source>
        <translation>Excalibur</translation>
    </message>
    <message>
        <source>You make a handsome pair. You may cross swords now and then, but even in the middle of a quarrel neither of you forgets that you belong together.</source>
        <translation>Hacéis muy buena pareja. De vez en cuando cruzáis espadas, pero ni en plena discusión olvida ninguno de los dos que estáis hechos el uno para el otro.</translation>
    </message>
    <message>
        <source>Fireman&apos;s Carry</source>
        <translation>Carga de bombero</translation>
    </message>
    <message>
        <source>You are completely devoted to each other and trust each other without reserve. The rest of the world matters less, and outsiders may find you hard to get close to.</source>
        <translation>Os entregáis por completo el uno al otro y os tenéis una confianza ciega. El resto del mundo importa menos, y a los demás les cuesta acercarse a vosotros.</translation>
    </message>
    <message>
        <source>Paper Dolls</source>
        <translation>Muñecas de papel</translation>
    </message>
    <message>
        <source>You two need to feel each other near. Time apart makes you restless, and nothing settles you like lying side by side at the end of the day.</source>
        <translation>Necesitáis sentiros cerca. Estar separados os inquieta, y nada os calma tanto como acostaros uno al lado del otro al final del día.</translation>
    </message>
    <message>
        <source>Pinching Koala and Tree</source>
        <translation>Koala aferrado al árbol</translation>
    </message>
    <message>
        <source>You are an adaptable, harmonious couple, and the easy way you have together inspires your friends. No wonder your diary is always full of invitations.</source>
        <translation>Sois una pareja adaptable y armoniosa, y vuestra complicidad inspira a vuestros amigos. No es de extrañar que tengáis la agenda siempre llena de invitaciones.</translation>
    </message>
    <message>
        <source>Running Man</source>
        <translation>El corredor</translation>
    </message>
    <message>
        <source>One of you may doubt how committed the other really is, and trust does not come easily to you. Talk things through, or small misunderstandings may grow into big ones.</source>
        <translation>Puede que uno de vosotros dude del compromiso del otro, y confiar no os resulta fácil. Hablad las cosas, o los pequeños malentendidos podrían hacerse grandes.</translation>
    </message>
    <message>
        <source>Tandem Cycle</source>
        <translation>El tándem</translation>
    </message>
    <message>
        <source>You are a carefree, cheerful pair with few inhibitions. When trouble comes you meet it with a smile, keep pedalling together and never give up.</source>
        <translation>Sois una pareja despreocupada y alegre, con pocas inhibiciones. Cuando llegan los problemas, los afrontáis con una sonrisa, seguís pedaleando juntos y nunca tiráis la toalla.</translation>
    </message>
    <message>
        <source>Tetherball</source>
        <translation>Pelota atada</translation>
    </message>
    <message>
        <source>One of you is a free spirit and the other is more restrained. The compromise you have found works beautifully and brings out the best in both of you.</source>
        <translation>Uno de vosotros es un espíritu libre y el otro, más reservado. El equilibrio que habéis encontrado funciona de maravilla y saca lo mejor de los dos.</translation>
    </message>
    <message>
        <source>The Bubble Blower</source>
        <translation>El pompero</translation>
    </message>
    <message>
        <source>You are always hunting for something new, in food, in clothes and in the way you live. Through all the changes, your partner is the one thing that stays the same.</source>
        <translation>Siempre andáis buscando algo nuevo: en la comida, en la ropa y en vuestra forma de vivir. Entre tanto cambio, el otro es lo único que sigue igual.</translation>
    </message>
    <message>
        <source>The Cliffhanger</source>
        <translation>Al borde del abismo</translation>
    </message>
    <message>
        <source>This is the pose that follows a quarrel or a difference of opinion. For now each of you keeps to your own side and waits for time to mend things. It will.</source>
        <translation>Es la postura que sigue a una pelea o a un desacuerdo. Por ahora, cada uno se queda en su lado de la cama y espera a que el tiempo lo arregle. Y lo arreglará.</translation>
    </message>
    <message>
        <source>The Colon</source>
        <translation>Dos puntos</translation>
    </message>
    <message>
        <source>Neither of you is at ease in a crowd, and you are both happiest away from company. With each other, though, you feel surprisingly relaxed.</source>
        <translation>A ninguno de los dos le gustan las multitudes, y sois más felices lejos de la gente. Juntos, sin embargo, estáis sorprendentemente relajados.</translation>
    </message>
    <message>
        <source>The Seatbelt</source>
        <translation>El cinturón</translation>
    </message>
    <message>
        <source>You are a loving, happy couple who trust each other completely. You sleep long and soundly, feeling safe in each other&apos;s care.</source>
        <translation>Sois una pareja cariñosa y feliz, y confiáis plenamente el uno en el otro. Dormís mucho y a pierna suelta, sintiéndoos a salvo al cuidado del otro.</translation>
    </message>
    <message>
        <source>The Springloader</source>
        <translation>El resorte</translation>
    </message>
    <message>
        <source>You two are always after something new. You also have a knack for giving old things a fresh use, and that spirit keeps your life together lively.</source>
        <translation>Los dos siempre estáis buscando algo nuevo. También tenéis un don para darles otra vida a las cosas viejas, y ese espíritu le da chispa a vuestro día a día.</translation>
    </message>
    <message>
        <source>Toboggan</source>
        <translation>El trineo</translation>
    </message>
    <message>
        <source>You race to be first at everything, and the contest keeps you both sharp. Just take care that the race does not pull you in different directions.</source>
        <translation>Competís por ser los primeros en todo, y esa rivalidad os mantiene en forma a los dos. Eso sí, procurad que la carrera no os lleve a cada uno por su lado.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nombre de tu amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Correo de tu amigo</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Introduce dos direcciones de correo distintas</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Introduce una dirección de correo válida</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Introduce tu nombre</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Escribe tu mensaje</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Introduce el nombre de tu amigo</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Your Couple Sleeping Position is</source>
        <translation>Vuestra postura para dormir es</translation>
    </message>
    <message>
        <source>Your Couple Sleeping Position is %1: %2</source>
        <translation>Vuestra postura para dormir es %1: %2</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Imágenes PNG</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>Imágenes JPEG</translation>
    </message>
    <message>
        <source>BMP pictures</source>
        <translation>Imágenes BMP</translation>
    </message>
    <message>
        <source>WebP pictures</source>
        <translation>Imágenes WebP</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>El archivo %1 ya existe.<byte value="xd"/>¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>The result could not be saved as %1<byte value="xd"/>%2</source>
        <translation>No se pudo guardar el resultado como %1<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>El programa ya se está ejecutando</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Puede que haya una actualización de este programa.<byte value="xd"/>¿Quieres buscar actualizaciones?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Vela Nestpose interprets the sleeping position that you and your partner adopt. Different positions show different sides of one&apos;s personality, so knowing yours helps you analyse the relationship you share.</source>
        <translation>Vela Nestpose interpreta la postura para dormir que adoptáis tú y tu pareja. Cada postura muestra facetas distintas de la personalidad, así que conocer la vuestra te ayuda a analizar vuestra relación.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Visítanos en %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Negocio desde casa. Monta tu propio negocio en Internet y gana dinero en línea. Consigue este programa con la marca de tu web.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Más detalles aquí.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Click here to go to the next question</source>
        <translation>Pasar a la siguiente pregunta</translation>
    </message>
    <message>
        <source>Get My Vela Nestpose Result</source>
        <translation>Ver mi resultado de Vela Nestpose</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visítanos en línea</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Acerca de Vela Nestpose</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Ganar dinero</translation>
    </message>
    <message>
        <source>All things mystic, one friendly forum. Visit us at %1</source>
        <translation>Todo lo místico, en un foro acogedor. Visítanos en %1</translation>
    </message>
    <message>
        <source>Vela Nestpose gives you the interpretation of the sleeping pose that you and partner adopt. Your sleeping pose is a reflection of the kind of relationship you share.</source>
        <translation>Vela Nestpose interpreta la postura en la que dormís tú y tu pareja. Vuestra postura para dormir refleja el tipo de relación que compartís.</translation>
    </message>
    <message>
        <source>Answer the below question only on your instincts and see what the result has to show!</source>
        <translation>¡Responde solo por instinto y descubre lo que revela el resultado!</translation>
    </message>
    <message>
        <source>Answer the following question</source>
        <translation>Responde a la siguiente pregunta</translation>
    </message>
    <message>
        <source>Your Nestpose Interpretation</source>
        <translation>Vuestra interpretación de Nestpose</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation>&amp;Copiar resultado</translation>
    </message>
    <message>
        <source>&amp;Save Result As Picture...</source>
        <translation>&amp;Guardar resultado como imagen...</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Pon tu marca en este programa.  Gana fidelidad y visitas. Pon aquí el nombre y el enlace de tu web. Detalles en «Ayuda».    Haz clic aquí para saber más de la marca compartida.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Negocio desde casa. Monta tu propio negocio en Internet y gana dinero en línea. Consigue este programa con la marca de tu web. Haz clic aquí para más detalles.</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Visita %1 ahora</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recomiéndanos</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>La dirección de correo no puede contener espacios</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Recomendar &amp;ahora</translation>
    </message>
    <message>
        <source>Download Orivane Softwares</source>
        <translation>Descarga Orivane Softwares</translation>
    </message>
    <message>
        <source>Click Here To Visit Orivane Softwares</source>
        <translation>Visita Orivane Softwares</translation>
    </message>
    <message>
        <source>Orivane Softwares, such as this can be created and maintained only with your support. The best way to support Orivane is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <translation>Programas como este solo pueden crearse y mantenerse con tu apoyo. La mejor forma de apoyar a Orivane es visitar %1 con regularidad y participar en los debates y demás actividades del foro.</translation>
    </message>
    <message>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <translation>Visita %1 con regularidad. Apoya a %1 participando en los debates y demás actividades. Estos programas no pueden mantenerse sin tus visitas regulares a %1</translation>
    </message>
    <message>
        <source>%1 is a FREE online discussion forum for all things mystic. To help %1 develop and maintain this software visit Orivane regularly.</source>
        <translation>%1 es un foro de debate GRATUITO sobre todo lo místico. Para ayudar a %1 a desarrollar y mantener este programa, visita Orivane con regularidad.</translation>
    </message>
    <message>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orivane Softwares.</source>
        <translation>%1 necesita tu ayuda. Solo tienes que visitar %1 con regularidad y participar en los debates y actividades para ayudarnos a mantener y desarrollar más programas de Orivane.</translation>
    </message>
    <message>
        <source>Vela Nestpose is one member of the Orivane Softwares, a growing family of programs for your desktop. Between them they cover a great many subjects: love and friendship, dreams and their meanings, names and numbers, the stars, colours, symbols and much more.

Every Orivane program is simple, easy to use, fun and informative, made to be enjoyed in a few spare minutes. Try them for yourself, and when you find one you like, share it with your friends and family so that they can enjoy it too. Have fun exploring!</source>
        <translation>Vela Nestpose forma parte de Orivane Softwares, una familia creciente de programas para tu escritorio. Entre todos tratan muchísimos temas: el amor y la amistad, los sueños y su significado, los nombres y los números, las estrellas, los colores, los símbolos y mucho más.

Cada programa de Orivane es sencillo, divertido e informativo, pensado para unos minutos libres. Pruébalos y, cuando encuentres uno que te guste, compártelo con tus amigos y tu familia para que también lo disfruten. ¡Diviértete explorando!</translation>
    </message>
</context>
</TS>
