<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH" sourcelanguage="fr_FR">
<context>
    <name>EditMenu</name>
    <message>
        <source>Annuler</source>
        <translation>เลิกทำ</translation>
    </message>
</context>
<context>
    <name>Orlyn</name>
    <message>
        <source>Le démarrage automatique n'a pas pu être changé : le dossier ~/.config/autostart n'est pas modifiable.</source>
        <translation>ไม่สามารถเปลี่ยนการเริ่มอัตโนมัติได้: โฟลเดอร์ ~/.config/autostart เขียนไม่ได้</translation>
    </message>
    <message>
        <source>La clé n'a pas pu être enregistrée : l'ancienne est gardée.</source>
        <translation>บันทึกคีย์ไม่สำเร็จ: ยังคงใช้คีย์เดิม</translation>
    </message>
    <message>
        <source>Ce qui est envoyé à l'IA : le mot et sa phrase quand tu ouvres un onglet (C'est quoi ?, Grammaire…) ; la phrase ou le paragraphe que tu analyses dans le panneau de phrase et les cartes de révision ; tes mots gardés, pour les classer par thèmes de vocabulaire, peu après que tu les gardes. Tes clés restent dans le trousseau du bureau.</source>
        <translation>สิ่งที่ส่งไปยัง AI: คำและประโยคของคำนั้นเมื่อคุณเปิดแท็บ (นี่คืออะไร?, ไวยากรณ์…); ประโยคหรือย่อหน้าที่คุณวิเคราะห์ในแผงประโยคและการ์ดทบทวน; คำที่คุณเก็บไว้ เพื่อจัดเป็นหมวดคำศัพท์ ไม่นานหลังจากที่คุณเก็บ คีย์ของคุณอยู่ในพวงกุญแจของเดสก์ท็อป</translation>
    </message>
    <message>
        <source>Gratuit, hors ligne, rien ne quitte ton ordinateur : un serveur de modèles sur cet ordinateur qui parle l'interface d'OpenAI, à l'adresse 127.0.0.1:11434.</source>
        <translation>ฟรี ออฟไลน์ ไม่มีอะไรออกจากคอมพิวเตอร์ของคุณ: เซิร์ฟเวอร์โมเดลบนคอมพิวเตอร์เครื่องนี้ที่ใช้อินเทอร์เฟซของ OpenAI ที่ 127.0.0.1:11434</translation>
    </message>
    <message>
        <source>Aucun serveur de modèles ne répond à l'adresse 127.0.0.1:11434.</source>
        <translation>ไม่มีเซิร์ฟเวอร์โมเดลตอบที่ 127.0.0.1:11434</translation>
    </message>
    <message>
        <source>Crée une clé sur le site du service (un peu de crédit suffit), puis colle-la ici.</source>
        <translation>สร้างคีย์บนเว็บไซต์ของบริการ (เครดิตเล็กน้อยก็พอ) แล้ววางที่นี่</translation>
    </message>
    <message>
        <source>Ouvrir la page des clés</source>
        <translation>เปิดหน้าคีย์</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>บัญชี</translation>
    </message>
    <message>
        <source>dans 1 an</source>
        <translation>อีก 1 ปี</translation>
    </message>
    <message>
        <source>puis une fois par an (acquis)</source>
        <translation>จากนั้นปีละครั้ง (จำได้แล้ว)</translation>
    </message>
    <message>
        <source>jours</source>
        <translation>วัน</translation>
    </message>
    <message>
        <source>Prochaine révision : %@</source>
        <translation>ทบทวนครั้งต่อไป: %@</translation>
    </message>
    <message>
        <source>Une fois par an pour vérifier · prochaine : %@</source>
        <translation>ปีละครั้งเพื่อตรวจสอบ · ครั้งต่อไป: %@</translation>
    </message>
    <message>
        <source>Niveau %d sur %d</source>
        <translation>ระดับ %d จาก %d</translation>
    </message>
    <message>
        <source>Nouveau : pas encore relu</source>
        <translation>ใหม่: ยังไม่ได้ทบทวน</translation>
    </message>
    <message>
        <source>à relire maintenant</source>
        <translation>ถึงเวลาทบทวนแล้ว</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Tu as déjà envoyé beaucoup de messages aujourd'hui : réessaie demain.</source>
        <translation>วันนี้คุณส่งข้อความไปเยอะแล้ว ลองใหม่พรุ่งนี้</translation>
    </message>
    <message>
        <source>Pas envoyé : vérifie ta connexion à Internet.</source>
        <translation>ส่งไม่สำเร็จ: ตรวจสอบการเชื่อมต่ออินเทอร์เน็ต</translation>
    </message>
    <message>
        <source>Envoyé, merci ! On lit tout.</source>
        <translation>ส่งแล้ว ขอบคุณ! เราอ่านทุกข้อความ</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>Envoi…</source>
        <translation>กำลังส่ง…</translation>
    </message>
    <message>
        <source>Préparer un e-mail à la place</source>
        <translation>เขียนอีเมลแทน</translation>
    </message>
    <message>
        <source>Peut contenir du texte lu à l'écran.</source>
        <translation>อาจมีข้อความที่อ่านจากหน้าจอ</translation>
    </message>
    <message>
        <source>Jusqu'à 3 images. Tu peux aussi les glisser ici.</source>
        <translation>ได้สูงสุด 3 ภาพ ลากมาวางที่นี่ก็ได้</translation>
    </message>
    <message>
        <source>Choisir une image…</source>
        <translation>เลือกภาพ…</translation>
    </message>
    <message>
        <source>Capturer une zone</source>
        <translation>จับภาพบางส่วนของหน้าจอ</translation>
    </message>
    <message>
        <source>Envoyer une idée ou un problème…</source>
        <translation>ส่งไอเดียหรือแจ้งปัญหา…</translation>
    </message>
    <message>
        <source>Dis-nous ce qui ne marche pas ou ce qui pourrait être mieux. Une phrase suffit ; une capture aide beaucoup.</source>
        <translation>บอกเราว่าอะไรใช้ไม่ได้ หรืออะไรน่าจะดีกว่านี้ แค่ประโยคเดียวก็พอ แนบภาพหน้าจอมาด้วยจะช่วยได้มาก</translation>
    </message>
    <message>
        <source>Une idée, un problème ?</source>
        <translation>มีไอเดียหรือเจอปัญหา?</translation>
    </message>
    <message>
        <source>Pour cette démo, il faut des mots chinois gardés (☆).</source>
        <translation>เดโมนี้ต้องมีคำภาษาจีนที่เก็บไว้ (☆)</translation>
    </message>
    <message>
        <source>Aucun de tes mots chinois gardés ne peut encore être demandé dans cette démo.</source>
        <translation>ยังไม่มีคำภาษาจีนที่เก็บไว้คำใดที่ถามในเดโมนี้ได้</translation>
    </message>
    <message>
        <source>Quel mot entends-tu ?</source>
        <translation>ได้ยินคำไหน?</translation>
    </message>
    <message>
        <source>Démo · mots</source>
        <translation>เดโม · คำ</translation>
    </message>
    <message>
        <source>Dictionnaire intégré : Wiktionnaire (polonais → anglais), hors ligne. Les lettres ą ć ę ł ń ó ś ź ż disent tout de suite que c'est du polonais.</source>
        <translation>พจนานุกรมในตัว: วิกิพจนานุกรม (โปแลนด์ → อังกฤษ) ใช้ออฟไลน์ได้ ตัวอักษร ą ć ę ł ń ó ś ź ż บอกได้ทันทีว่าเป็นภาษาโปแลนด์</translation>
    </message>
    <message>
        <source>Polonais</source>
        <translation>ภาษาโปแลนด์</translation>
    </message>
    <message>
        <source>La phrase envoyée à l'IA. Si elle est coupée ou fausse, l'explication peut l'être aussi.</source>
        <translation>ประโยคที่ส่งให้ AI ถ้าประโยคถูกตัดหรือผิด คำอธิบายก็อาจผิดไปด้วย</translation>
    </message>
    <message>
        <source>Phrase lue :</source>
        <translation>ประโยคที่อ่านได้:</translation>
    </message>
    <message>
        <source>Passage déjà gardé avec ⌥D. Clic : Mes surlignés.</source>
        <translation>ข้อความนี้เก็บไว้แล้วด้วย ⌥D คลิก: ข้อความที่ไฮไลต์ของฉัน</translation>
    </message>
    <message>
        <source>%@ est surchargé en ce moment. Réessaie dans une minute, ou choisis une autre IA dans Réglages → IA.</source>
        <translation>ตอนนี้ %@ มีผู้ใช้มากเกินไป ลองใหม่ในอีกสักนาที หรือเลือก AI อื่นใน การตั้งค่า → AI</translation>
    </message>
    <message>
        <source>DeepSeek : ta clé · la moins chère (marche aussi en Chine)</source>
        <translation>DeepSeek: ใช้คีย์ของคุณ · ถูกที่สุด (ใช้ในจีนได้ด้วย)</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI) : ta clé · plus chère</source>
        <translation>ChatGPT (OpenAI): ใช้คีย์ของคุณ · แพงกว่า</translation>
    </message>
    <message>
        <source>Claude (Anthropic) : ta clé · la plus précise, plus chère</source>
        <translation>Claude (Anthropic): ใช้คีย์ของคุณ · แม่นยำที่สุด แต่แพงกว่า</translation>
    </message>
    <message>
        <source>Deux doigts sur la orlyn : vers la droite = ★, vers la gauche = retirer le ★, vers le haut = fermer (orlyn tout en bas)</source>
        <translation>สองนิ้วบนบับเบิล: ปัดขวา = ★, ปัดซ้าย = เอา ★ ออก, ปัดขึ้น = ปิด (บับเบิลล่างสุด)</translation>
    </message>
    <message>
        <source>Pas encore gardé</source>
        <translation>ยังไม่ได้เก็บ</translation>
    </message>
    <message>
        <source>Garder ce caractère dans Mes mots</source>
        <translation>เก็บตัวอักษรนี้ไว้ในคำของฉัน</translation>
    </message>
    <message>
        <source>auj.</source>
        <translation>วันนี้</translation>
    </message>
    <message>
        <source>%d nouveaux · ☆ %d</source>
        <translation>ใหม่ %d · ☆ %d</translation>
    </message>
    <message>
        <source>objectif ☆</source>
        <translation>เป้าหมาย ☆</translation>
    </message>
    <message>
        <source>☆ gardés</source>
        <translation>☆ ที่เก็บไว้</translation>
    </message>
    <message>
        <source>mots nouveaux</source>
        <translation>คำใหม่</translation>
    </message>
    <message>
        <source>Ruzera quand même</source>
        <translation>ทบทวนเลย</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Tes mots ☆ reviennent au bon moment, dans leur phrase, pour rester en mémoire.</source>
        <translation>คำ ☆ ของคุณจะกลับมาในเวลาที่เหมาะ พร้อมประโยคของมัน เพื่อให้จำได้นาน</translation>
    </message>
    <message>
        <source>Rien à relire aujourd'hui 🎉</source>
        <translation>วันนี้ไม่มีอะไรต้องทบทวน 🎉</translation>
    </message>
    <message>
        <source>%d mots t'attendent aujourd'hui</source>
        <translation>วันนี้มี %d คำรออยู่</translation>
    </message>
    <message>
        <source>objectif du jour atteint !</source>
        <translation>ถึงเป้าหมายวันนี้แล้ว!</translation>
    </message>
    <message>
        <source>objectif du jour</source>
        <translation>เป้าหมายวันนี้</translation>
    </message>
    <message>
        <source>Ordre des mots, natures, prépositions, temps : les bases de chaque langue, hors ligne.</source>
        <translation>ลำดับคำ ชนิดของคำ คำบุพบท กาล: พื้นฐานของแต่ละภาษา ใช้ออฟไลน์ได้</translation>
    </message>
    <message>
        <source>Ma définition :</source>
        <translation>ความหมายของฉัน:</translation>
    </message>
    <message>
        <source>ta définition, en quelques mots</source>
        <translation>ความหมายของคุณ สั้นๆ</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>Ajouter ma définition</source>
        <translation>เพิ่มความหมายของฉัน</translation>
    </message>
    <message>
        <source>Ma définition gardée</source>
        <translation>ความหมายที่ฉันบันทึกไว้</translation>
    </message>
    <message>
        <source>Autorise Orlyn à lire l'écran.</source>
        <translation>อนุญาตให้ Orlyn อ่านหน้าจอ</translation>
    </message>
    <message>
        <source>Autoriser…</source>
        <translation>อนุญาต…</translation>
    </message>
    <message>
        <source>La carte reste jusqu'à l'autorisation.</source>
        <translation>การ์ดนี้จะอยู่จนกว่าจะได้รับอนุญาต</translation>
    </message>
    <message>
        <source>Survole un mot, n'importe où : la orlyn s'ouvre. Essaie ici :</source>
        <translation>วางเมาส์เหนือคำไหนก็ได้ บับเบิลจะเปิดขึ้น ลองตรงนี้:</translation>
    </message>
    <message>
        <source>Envie d'en voir plus ? Le guide : clic droit sur l'icône Orlyn → Aide → Guide et astuces</source>
        <translation>อยากดูเพิ่มไหม? คู่มือ: คลิกขวาที่ไอคอน Orlyn → ความช่วยเหลือ → คู่มือและเคล็ดลับ</translation>
    </message>
    <message>
        <source>activée (clic : Réglages · clic droit : menu · ⌥X : éteindre)</source>
        <translation>เปิดอยู่ (คลิก: การตั้งค่า · คลิกขวา: เมนู · ⌥X: ปิด)</translation>
    </message>
    <message>
        <source>désactivée (clic : Réglages · clic droit : menu · ⌥X : allumer)</source>
        <translation>ปิดอยู่ (คลิก: การตั้งค่า · คลิกขวา: เมนู · ⌥X: เปิด)</translation>
    </message>
    <message>
        <source>Autorise Orlyn à lire l'écran (clic → Autoriser)</source>
        <translation>อนุญาตให้ Orlyn อ่านหน้าจอ (คลิก → อนุญาต)</translation>
    </message>
    <message>
        <source>Sans elle, Orlyn ne peut pas lire le texte sous la souris : rien ne s'ouvre au survol.</source>
        <translation>ถ้าไม่อนุญาต Orlyn จะอ่านข้อความใต้เมาส์ไม่ได้ วางเมาส์แล้วจะไม่มีอะไรเปิดขึ้น</translation>
    </message>
    <message>
        <source>Le français</source>
        <translation>ภาษาฝรั่งเศส</translation>
    </message>
    <message>
        <source>L'anglais</source>
        <translation>ภาษาอังกฤษ</translation>
    </message>
    <message>
        <source>Réglages → Langues</source>
        <translation>การตั้งค่า → ภาษา</translation>
    </message>
    <message>
        <source>Guide et astuces : clic droit sur l'icône Orlyn → Aide</source>
        <translation>คู่มือและเคล็ดลับ: คลิกขวาที่ไอคอน Orlyn → ความช่วยเหลือ</translation>
    </message>
    <message>
        <source>Nous écrire…</source>
        <translation>เขียนถึงเรา…</translation>
    </message>
    <message>
        <source>Nous écrire</source>
        <translation>เขียนถึงเรา</translation>
    </message>
    <message>
        <source>👆👆👆</source>
        <translation>👆👆👆</translation>
    </message>
    <message>
        <source>Tap à trois doigts sur le pavé, n'importe où : garder le mot (★) et fermer la orlyn</source>
        <translation>แตะสามนิ้วที่ใดก็ได้บนแทร็คแพด: เก็บคำ (★) และปิดบับเบิล</translation>
    </message>
    <message>
        <source>%d jours d'affilée</source>
        <translation>%d วันติดต่อกัน</translation>
    </message>
    <message>
        <source>Unités et monnaies</source>
        <translation>หน่วยและสกุลเงิน</translation>
    </message>
    <message>
        <source>Orlyn note à ma place</source>
        <translation>Orlyn ให้คะแนนแทนฉัน</translation>
    </message>
    <message>
        <source>%d mots aujourd'hui</source>
        <translation>วันนี้ %d คำ</translation>
    </message>
    <message>
        <source>Décomposition de chaque caractère — clic : tout voir (onglet Origine)</source>
        <translation>ส่วนประกอบของแต่ละตัวอักษร — คลิก: ดูทั้งหมด (แท็บที่มา)</translation>
    </message>
    <message>
        <source>Garder le mot affiché (☆)</source>
        <translation>เก็บคำที่แสดงอยู่ (☆)</translation>
    </message>
    <message>
        <source>Survole d'abord un mot</source>
        <translation>วางเมาส์เหนือคำก่อน</translation>
    </message>
    <message>
        <source>Ouvrir dans Plans</source>
        <translation>เปิดในแผนที่</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>การแปลงหน่วย</translation>
    </message>
    <message>
        <source>Il faut les taux du jour : connecte-toi à Internet une fois, puis reviens.</source>
        <translation>ต้องใช้อัตราแลกเปลี่ยนของวันนี้: เชื่อมต่ออินเทอร์เน็ตสักครั้ง แล้วกลับมาใหม่</translation>
    </message>
    <message>
        <source>Quel caractère entends-tu ?</source>
        <translation>ได้ยินตัวอักษรไหน?</translation>
    </message>
    <message>
        <source>Combien ça fait ?</source>
        <translation>เท่ากับเท่าไร?</translation>
    </message>
    <message>
        <source>Réécouter</source>
        <translation>ฟังอีกครั้ง</translation>
    </message>
    <message>
        <source>Aussi :</source>
        <translation>นอกจากนี้:</translation>
    </message>
    <message>
        <source>dans ta monnaie</source>
        <translation>เป็นสกุลเงินของคุณ</translation>
    </message>
    <message>
        <source>en %@</source>
        <translation>เป็น %@</translation>
    </message>
    <message>
        <source>Chercher un mot, une phrase, une traduction</source>
        <translation>ค้นหาคำ ประโยค หรือคำแปล</translation>
    </message>
    <message>
        <source>Clique sur le titre d'une colonne pour ranger.</source>
        <translation>คลิกที่หัวคอลัมน์เพื่อเรียงลำดับ</translation>
    </message>
    <message>
        <source>La phrase d'où il vient</source>
        <translation>ประโยคที่คำนี้มาจาก</translation>
    </message>
    <message>
        <source>À revoir</source>
        <translation>อีกครั้ง</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>ยาก</translation>
    </message>
    <message>
        <source>Bien</source>
        <translation>ดี</translation>
    </message>
    <message>
        <source>Facile</source>
        <translation>ง่าย</translation>
    </message>
    <message>
        <source>%d min</source>
        <translation>%d นาที</translation>
    </message>
    <message>
        <source>%d j</source>
        <translation>%d วัน</translation>
    </message>
    <message>
        <source>Répétition espacée</source>
        <translation>ทบทวนแบบเว้นระยะ</translation>
    </message>
    <message>
        <source>Souvent gardés</source>
        <translation>เก็บบ่อย</translation>
    </message>
    <message>
        <source>Les plus fragiles</source>
        <translation>จำได้น้อยที่สุด</translation>
    </message>
    <message>
        <source>Répétition espacée : les mots à revoir aujourd'hui d'abord. Souvent gardés : ceux que tu croises souvent mais oublies.</source>
        <translation>ทบทวนแบบเว้นระยะ: คำที่ต้องทบทวนวันนี้มาก่อน เก็บบ่อย: คำที่คุณเจอบ่อยแต่มักลืม</translation>
    </message>
    <message>
        <source>Son du mot</source>
        <translation>เสียงของคำ</translation>
    </message>
    <message>
        <source>Je m'en souvenais :</source>
        <translation>ฉันจำได้:</translation>
    </message>
    <message>
        <source>%d mots</source>
        <translation>%d คำ</translation>
    </message>
    <message>
        <source>Bravo !</source>
        <translation>เยี่ยมมาก!</translation>
    </message>
    <message>
        <source>Cartes</source>
        <translation>การ์ด</translation>
    </message>
    <message>
        <source>Date trouvée</source>
        <translation>วันที่ที่พบ</translation>
    </message>
    <message>
        <source>Encore une série</source>
        <translation>เล่นอีกชุด</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>ส่งออก…</translation>
    </message>
    <message>
        <source>La bonne réponse :</source>
        <translation>คำตอบที่ถูก:</translation>
    </message>
    <message>
        <source>Le sens</source>
        <translation>ความหมาย</translation>
    </message>
    <message>
        <source>Le son</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>Les mots ratés reviennent dans 10 min dans Ruzera.</source>
        <translation>คำที่ตอบผิดจะกลับมาในทบทวนอีก 10 นาที</translation>
    </message>
    <message>
        <source>Les plus vus</source>
        <translation>เห็นบ่อยที่สุด</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>ระดับ</translation>
    </message>
    <message>
        <source>Où</source>
        <translation>ที่ไหน</translation>
    </message>
    <message>
        <source>Où je l'ai vu</source>
        <translation>เจอที่ไหน</translation>
    </message>
    <message>
        <source>Parfait !</source>
        <translation>สมบูรณ์แบบ!</translation>
    </message>
    <message>
        <source>Presque !</source>
        <translation>เกือบแล้ว!</translation>
    </message>
    <message>
        <source>Prononciation</source>
        <translation>การออกเสียง</translation>
    </message>
    <message>
        <source>Quel mot veut dire…</source>
        <translation>คำไหนแปลว่า…</translation>
    </message>
    <message>
        <source>Ranger par :</source>
        <translation>เรียงตาม:</translation>
    </message>
    <message>
        <source>S'entraîner sur cette liste</source>
        <translation>ฝึกกับรายการนี้</translation>
    </message>
    <message>
        <source>Suivant</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Sur ta liste : %d mots</source>
        <translation>ในรายการของคุณ: %d คำ</translation>
    </message>
    <message>
        <source>Tous mes mots</source>
        <translation>คำของฉันทั้งหมด</translation>
    </message>
    <message>
        <source>Trouvé le</source>
        <translation>พบเมื่อ</translation>
    </message>
    <message>
        <source>Vu</source>
        <translation>เห็น</translation>
    </message>
    <message>
        <source>bientôt</source>
        <translation>เร็วๆ นี้</translation>
    </message>
    <message>
        <source>dans ta phrase</source>
        <translation>ในประโยคของคุณ</translation>
    </message>
    <message>
        <source>dans tes mots</source>
        <translation>ในคำของคุณ</translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation>ไม่รู้จัก</translation>
    </message>
    <message>
        <source>se ressemble</source>
        <translation>คล้ายกัน</translation>
    </message>
    <message>
        <source>Écrire</source>
        <translation>เขียน</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>หนังสือ</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>เว็บ</translation>
    </message>
    <message>
        <source>Personnage</source>
        <translation>บุคคล</translation>
    </message>
    <message>
        <source>Œuvre</source>
        <translation>ผลงาน</translation>
    </message>
    <message>
        <source>Monument</source>
        <translation>อนุสรณ์สถาน</translation>
    </message>
    <message>
        <source>Plat</source>
        <translation>อาหาร</translation>
    </message>
    <message>
        <source>Événement</source>
        <translation>เหตุการณ์</translation>
    </message>
    <message>
        <source>Chengyu : origine et sens de chaque caractère</source>
        <translation>เฉิงอวี่: ที่มาและความหมายของแต่ละตัวอักษร</translation>
    </message>
    <message>
        <source>Mise à jour nécessaire</source>
        <translation>ต้องอัปเดต</translation>
    </message>
    <message>
        <source>Cette version de Orlyn n'est plus prise en charge. Installe la dernière version.</source>
        <translation>Orlyn เวอร์ชันนี้ไม่รองรับแล้ว ติดตั้งเวอร์ชันล่าสุด</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>ไว้ทีหลัง</translation>
    </message>
    <message>
        <source>L'IA est en pause pour le moment. Réessaie plus tard.</source>
        <translation>ตอนนี้ AI หยุดชั่วคราว ลองใหม่ภายหลัง</translation>
    </message>
    <message>
        <source>Fonction en pause pour le moment.</source>
        <translation>ตอนนี้ฟังก์ชันนี้หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Crédits</source>
        <translation>เครดิต</translation>
    </message>
    <message>
        <source>Les dictionnaires sous licence CC BY-SA restent libres : tu peux les réutiliser aux mêmes conditions. Merci à leurs auteurs.</source>
        <translation>พจนานุกรมที่ใช้สัญญาอนุญาต CC BY-SA ยังคงเสรี: คุณนำไปใช้ต่อได้ภายใต้เงื่อนไขเดียวกัน ขอบคุณผู้สร้างพจนานุกรมเหล่านี้</translation>
    </message>
    <message>
        <source>Statistiques anonymes</source>
        <translation>สถิติแบบไม่ระบุตัวตน</translation>
    </message>
    <message>
        <source>Copier mes statistiques</source>
        <translation>คัดลอกสถิติของฉัน</translation>
    </message>
    <message>
        <source>n'est pas dans le dictionnaire</source>
        <translation>ไม่มีในพจนานุกรม</translation>
    </message>
    <message>
        <source>Contexte : général</source>
        <translation>บริบท: ทั่วไป</translation>
    </message>
    <message>
        <source>Contexte</source>
        <translation>บริบท</translation>
    </message>
    <message>
        <source>Texte général</source>
        <translation>ข้อความทั่วไป</translation>
    </message>
    <message>
        <source>Taper un contexte (film, série, livre…)…</source>
        <translation>พิมพ์บริบท (ภาพยนตร์ ซีรีส์ หนังสือ…)…</translation>
    </message>
    <message>
        <source>Qu'est-ce qui ne va pas ? (facultatif)</source>
        <translation>มีอะไรผิด? (ไม่บังคับ)</translation>
    </message>
    <message>
        <source>Redemander</source>
        <translation>ถามใหม่</translation>
    </message>
    <message>
        <source>Erreur ? Redemander</source>
        <translation>ผิดหรือเปล่า? ถามใหม่</translation>
    </message>
    <message>
        <source>La réponse est fausse : elle est oubliée (termes compris) et l'IA recommence avec un modèle plus solide.</source>
        <translation>คำตอบผิด: ระบบจะลืมคำตอบนี้ (รวมถึงศัพท์) แล้ว AI จะลองใหม่ด้วยโมเดลที่เก่งกว่า</translation>
    </message>
    <message>
        <source>Terme de l'œuvre déjà en mémoire (Réglages → Mots → Termes des œuvres)</source>
        <translation>ศัพท์ของผลงานนี้อยู่ในความจำแล้ว (การตั้งค่า → คำ → ศัพท์ของผลงาน)</translation>
    </message>
    <message>
        <source>Garder cette structure dans mes mots</source>
        <translation>เก็บโครงสร้างนี้ไว้ในคำของฉัน</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>สำนวน</translation>
    </message>
    <message>
        <source>Annuler la saisie (Échap)</source>
        <translation>ยกเลิกการพิมพ์ (Esc)</translation>
    </message>
    <message>
        <source>Garder cette expression dans mes mots</source>
        <translation>เก็บสำนวนนี้ไว้ในคำของฉัน</translation>
    </message>
    <message>
        <source>Traduction choisie</source>
        <translation>คำแปลที่เลือก</translation>
    </message>
    <message>
        <source>Proposer une autre traduction</source>
        <translation>เสนอคำแปลอื่น</translation>
    </message>
    <message>
        <source>Autres versions :</source>
        <translation>เวอร์ชันอื่น:</translation>
    </message>
    <message>
        <source>Choisir cette traduction</source>
        <translation>เลือกคำแปลนี้</translation>
    </message>
    <message>
        <source>Supprimer cette traduction</source>
        <translation>ลบคำแปลนี้</translation>
    </message>
    <message>
        <source>Autre traduction</source>
        <translation>คำแปลอื่น</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>เลือก</translation>
    </message>
    <message>
        <source>versions</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message>
        <source>＋ propose ta traduction · clic sur une autre version = la choisir · ✕ ou 🗑 = supprimer (l'IA ne la réapprendra pas).</source>
        <translation>＋ เสนอคำแปลของคุณ · คลิกเวอร์ชันอื่น = เลือกเวอร์ชันนั้น · ✕ หรือ 🗑 = ลบ (AI จะไม่เรียนรู้ซ้ำอีก)</translation>
    </message>
    <message>
        <source>Garder ce terme dans mes mots</source>
        <translation>เก็บศัพท์นี้ไว้ในคำของฉัน</translation>
    </message>
    <message>
        <source>Termes des œuvres</source>
        <translation>ศัพท์ของผลงาน</translation>
    </message>
    <message>
        <source>Oublier ce terme</source>
        <translation>ลืมศัพท์นี้</translation>
    </message>
    <message>
        <source>Appris automatiquement quand une source est choisie (orlyn Traduire → 🎬 Source). Clique sur un emoji pour le changer.</source>
        <translation>เรียนรู้อัตโนมัติเมื่อเลือกแหล่งที่มา (บับเบิล แปล → 🎬 แหล่งที่มา) คลิกอีโมจิเพื่อเปลี่ยน</translation>
    </message>
    <message>
        <source>Changer l'emoji (⌃⌘Espace pour la liste des emojis)</source>
        <translation>เปลี่ยนอีโมจิ (⌃⌘Space เพื่อเปิดรายการอีโมจิ)</translation>
    </message>
    <message>
        <source>Structure enregistrée</source>
        <translation>บันทึกโครงสร้างแล้ว</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>โครงสร้าง</translation>
    </message>
    <message>
        <source>Garder cette traduction avec la phrase (favoris)</source>
        <translation>เก็บคำแปลนี้พร้อมประโยค (รายการโปรด)</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Classificateur</source>
        <translation>ลักษณนาม</translation>
    </message>
    <message>
        <source>Pour compter ce mot, on dit :</source>
        <translation>เวลานับคำนี้ ใช้:</translation>
    </message>
    <message>
        <source>ex. L'Attaque des Titans</source>
        <translation>เช่น ผ่าพิภพไททัน</translation>
    </message>
    <message>
        <source>D'où vient ce texte ? (film, série, livre, jeu…) L'IA utilisera les termes officiels de l'œuvre et les retiendra.</source>
        <translation>ข้อความนี้มาจากไหน? (ภาพยนตร์ ซีรีส์ หนังสือ เกม…) AI จะใช้ศัพท์ทางการของผลงานนั้นและจำไว้</translation>
    </message>
    <message>
        <source>Langues que j'apprends</source>
        <translation>ภาษาที่ฉันเรียน</translation>
    </message>
    <message>
        <source>Désactivée : Orlyn ignore cette langue.</source>
        <translation>ปิดอยู่: Orlyn ข้ามภาษานี้</translation>
    </message>
    <message>
        <source>Activée : Orlyn traduit cette langue.</source>
        <translation>เปิดอยู่: Orlyn แปลภาษานี้</translation>
    </message>
    <message>
        <source>Garder cette phrase (avec les mots enregistrés)</source>
        <translation>เก็บประโยคนี้ (พร้อมคำที่บันทึกไว้)</translation>
    </message>
    <message>
        <source>Phrase enregistrée</source>
        <translation>บันทึกประโยคแล้ว</translation>
    </message>
    <message>
        <source>Phrase retirée</source>
        <translation>นำประโยคออกแล้ว</translation>
    </message>
    <message>
        <source>Traduire une zone de l'écran (image, vidéo…)</source>
        <translation>แปลพื้นที่บนหน้าจอ (ภาพ วิดีโอ…)</translation>
    </message>
    <message>
        <source>Aucun texte trouvé dans la zone.</source>
        <translation>ไม่พบข้อความในพื้นที่นี้</translation>
    </message>
    <message>
        <source>Voir sur la carte</source>
        <translation>ดูบนแผนที่</translation>
    </message>
    <message>
        <source>IA Orlyn ne répond pas pour le moment. Réessaie dans un instant.</source>
        <translation>ตอนนี้ Orlyn AI ไม่ตอบ ลองใหม่อีกสักครู่</translation>
    </message>
    <message>
        <source>IA (C'est quoi, Grammaire, Synonymes, Corriger)</source>
        <translation>AI (คืออะไร, ไวยากรณ์, คำพ้องความหมาย, ตรวจแก้)</translation>
    </message>
    <message>
        <source>Quelle IA pour les explications (onglets C'est quoi ?, Grammaire… de la orlyn)</source>
        <translation>AI ที่ใช้อธิบาย (แท็บ คืออะไร?, ไวยากรณ์… ในบับเบิล)</translation>
    </message>
    <message>
        <source>Traduire, C'est quoi ?, Grammaire (structure, mots clés) et Corriger ta propre phrase.</source>
        <translation>แปล, คืออะไร?, ไวยากรณ์ (โครงสร้าง คำสำคัญ) และตรวจแก้ประโยคของคุณเอง</translation>
    </message>
    <message>
        <source>Repères simplifiés. Pour analyser une phrase précise : onglet Grammaire.</source>
        <translation>หลักคร่าวๆ แบบง่าย ถ้าจะวิเคราะห์ประโยคใดประโยคหนึ่ง: แท็บไวยากรณ์</translation>
    </message>
    <message>
        <source>Synonymes</source>
        <translation>คำพ้องความหมาย</translation>
    </message>
    <message>
        <source>Contraires</source>
        <translation>คำตรงข้าม</translation>
    </message>
    <message>
        <source>Synonymes et contraires</source>
        <translation>คำพ้องความหมายและคำตรงข้าม</translation>
    </message>
    <message>
        <source>Définition en chinois</source>
        <translation>คำนิยามภาษาจีน</translation>
    </message>
    <message>
        <source>📖 Pour la définition en chinois : ajoute un dictionnaire chinois au format dictd dans /usr/share/dictd, avec « 现代汉语 » (简) ou « 國語辭典 » (繁) dans son nom.</source>
        <translation>📖 สำหรับคำนิยามภาษาจีน: เพิ่มพจนานุกรมภาษาจีนในรูปแบบ dictd ไว้ใน /usr/share/dictd โดยมี “现代汉语” (简) หรือ “國語辭典” (繁) อยู่ในชื่อ</translation>
    </message>
    <message>
        <source>Ouvrir l'article</source>
        <translation>เปิดบทความ</translation>
    </message>
    <message>
        <source>Mots à retenir</source>
        <translation>คำที่ควรจำ</translation>
    </message>
    <message>
        <source>Ouvrir la orlyn de ce mot</source>
        <translation>เปิดบับเบิลของคำนี้</translation>
    </message>
    <message>
        <source>Garder ce mot</source>
        <translation>เก็บคำนี้</translation>
    </message>
    <message>
        <source>La phrase</source>
        <translation>ประโยค</translation>
    </message>
    <message>
        <source>Inverser l'ordre : le mot d'abord, ou la phrase d'abord</source>
        <translation>สลับลำดับ: คำก่อน หรือประโยคก่อน</translation>
    </message>
    <message>
        <source>Touches</source>
        <translation>ปุ่ม</translation>
    </message>
    <message>
        <source>Touches de réponse, comme dans Anki (les chiffres 1 à 4 marchent toujours)</source>
        <translation>ปุ่มตอบแบบใน Anki (ตัวเลข 1 ถึง 4 ใช้ได้เสมอ)</translation>
    </message>
    <message>
        <source>Le son vient après Le sens : réussis d'abord tes mots dans 🎯 Le sens (ou relis-les jusqu'à 🟠), ils arrivent ensuite ici.</source>
        <translation>เสียงมาหลังความหมาย: ทำคำให้ผ่านใน 🎯 ความหมาย ก่อน (หรือทบทวนจนถึง 🟠) แล้วคำจะมาที่นี่</translation>
    </message>
    <message>
        <source>Les plus gardés</source>
        <translation>เก็บบ่อยที่สุด</translation>
    </message>
    <message>
        <source>Clique sur un mot : sa fiche complète s'ouvre dessous.</source>
        <translation>คลิกที่คำ: ข้อมูลทั้งหมดของคำจะเปิดด้านล่าง</translation>
    </message>
    <message>
        <source>vu %d×</source>
        <translation>เห็น %d×</translation>
    </message>
    <message>
        <source>gardé %d×</source>
        <translation>เก็บ %d×</translation>
    </message>
    <message>
        <source>relu %d×</source>
        <translation>ทบทวน %d×</translation>
    </message>
    <message>
        <source>Lieu introuvable (il faut une connexion Internet).</source>
        <translation>หาสถานที่ไม่พบ (ต้องเชื่อมต่ออินเทอร์เน็ต)</translation>
    </message>
    <message>
        <source>Copié</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <source>aujourd'hui</source>
        <translation>วันนี้</translation>
    </message>
    <message>
        <source>nouveaux</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>consultés</source>
        <translation>ที่เปิดดู</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>ความคืบหน้า</translation>
    </message>
    <message>
        <source>Objectif : favoris ☆ par jour</source>
        <translation>เป้าหมาย: คำโปรด ☆ ต่อวัน</translation>
    </message>
    <message>
        <source>désactivé</source>
        <translation>ปิดอยู่</translation>
    </message>
    <message>
        <source>Les mots apparaîtront ici dès que tu en auras survolé.</source>
        <translation>คำจะปรากฏที่นี่เมื่อคุณวางเมาส์เหนือคำแล้ว</translation>
    </message>
    <message>
        <source>7 jours</source>
        <translation>7 วัน</translation>
    </message>
    <message>
        <source>30 jours</source>
        <translation>30 วัน</translation>
    </message>
    <message>
        <source>jours d'affilée</source>
        <translation>วันติดต่อกัน</translation>
    </message>
    <message>
        <source>Aller plus loin</source>
        <translation>ไปต่ออีกขั้น</translation>
    </message>
    <message>
        <source>Orlyn marche déjà sans rien installer. Ces étapes rendent les fiches plus riches.</source>
        <translation>Orlyn ใช้ได้เลยโดยไม่ต้องติดตั้งอะไร ขั้นตอนเหล่านี้ช่วยให้ข้อมูลคำละเอียดขึ้น</translation>
    </message>
    <message>
        <source>Langues de traduction hors ligne</source>
        <translation>ภาษาสำหรับแปลแบบออฟไลน์</translation>
    </message>
    <message>
        <source>Ajoute une clé dans l'onglet IA. Facultatif.</source>
        <translation>เพิ่มคีย์ในแท็บ AI ไม่บังคับ</translation>
    </message>
    <message>
        <source>article</source>
        <translation>คำนำหน้านาม</translation>
    </message>
    <message>
        <source>Son automatique activé</source>
        <translation>เปิดเสียงอัตโนมัติแล้ว</translation>
    </message>
    <message>
        <source>Son automatique désactivé</source>
        <translation>ปิดเสียงอัตโนมัติแล้ว</translation>
    </message>
    <message>
        <source>Comment le faire</source>
        <translation>วิธีออกเสียง</translation>
    </message>
    <message>
        <source>Piège fréquent</source>
        <translation>จุดที่มักพลาด</translation>
    </message>
    <message>
        <source>avant</source>
        <translation>หน้า</translation>
    </message>
    <message>
        <source>arrière</source>
        <translation>หลัง</translation>
    </message>
    <message>
        <source>lèvres arrondies</source>
        <translation>ริมฝีปากห่อกลม</translation>
    </message>
    <message>
        <source>lèvres étirées</source>
        <translation>ริมฝีปากเหยียด</translation>
    </message>
    <message>
        <source>Schéma de profil de la bouche</source>
        <translation>แผนภาพปากมองจากด้านข้าง</translation>
    </message>
    <message>
        <source>Position de la langue pour cette voyelle</source>
        <translation>ตำแหน่งลิ้นของสระนี้</translation>
    </message>
    <message>
        <source>Clique un son pour sa fiche</source>
        <translation>คลิกเสียงเพื่อดูข้อมูล</translation>
    </message>
    <message>
        <source>Son seul</source>
        <translation>เสียงเดี่ยว</translation>
    </message>
    <message>
        <source>Écouter le mot exemple</source>
        <translation>ฟังคำตัวอย่าง</translation>
    </message>
    <message>
        <source>Pas encore de fiche pour ce symbole.</source>
        <translation>ยังไม่มีข้อมูลของสัญลักษณ์นี้</translation>
    </message>
    <message>
        <source>Ouvrir une nouvelle fiche</source>
        <translation>เปิดหน้าข้อมูลใหม่</translation>
    </message>
    <message>
        <source>Langue des définitions</source>
        <translation>ภาษาของคำนิยาม</translation>
    </message>
    <message>
        <source>Langue de l'app (automatique)</source>
        <translation>ภาษาของแอป (อัตโนมัติ)</translation>
    </message>
    <message>
        <source>Celle du dictionnaire (sans traduire)</source>
        <translation>ภาษาของพจนานุกรม (ไม่แปล)</translation>
    </message>
    <message>
        <source>Définition traduite de</source>
        <translation>คำนิยามแปลจาก</translation>
    </message>
    <message>
        <source>Voir l'original</source>
        <translation>ดูต้นฉบับ</translation>
    </message>
    <message>
        <source>Voir la traduction</source>
        <translation>ดูคำแปล</translation>
    </message>
    <message>
        <source>français</source>
        <translation>ภาษาฝรั่งเศส</translation>
    </message>
    <message>
        <source>anglais</source>
        <translation>ภาษาอังกฤษ</translation>
    </message>
    <message>
        <source>chinois</source>
        <translation>ภาษาจีน</translation>
    </message>
    <message>
        <source>japonais</source>
        <translation>ภาษาญี่ปุ่น</translation>
    </message>
    <message>
        <source>russe</source>
        <translation>ภาษารัสเซีย</translation>
    </message>
    <message>
        <source>thaï</source>
        <translation>ภาษาไทย</translation>
    </message>
    <message>
        <source>nom propre</source>
        <translation>ชื่อเฉพาะ</translation>
    </message>
    <message>
        <source>préfixe</source>
        <translation>คำเติมหน้า</translation>
    </message>
    <message>
        <source>suffixe</source>
        <translation>คำเติมท้าย</translation>
    </message>
    <message>
        <source>nom</source>
        <translation>คำนาม</translation>
    </message>
    <message>
        <source>verbe</source>
        <translation>คำกริยา</translation>
    </message>
    <message>
        <source>adjectif</source>
        <translation>คำคุณศัพท์</translation>
    </message>
    <message>
        <source>adverbe</source>
        <translation>คำกริยาวิเศษณ์</translation>
    </message>
    <message>
        <source>pronom</source>
        <translation>คำสรรพนาม</translation>
    </message>
    <message>
        <source>déterminant</source>
        <translation>คำกำหนด</translation>
    </message>
    <message>
        <source>préposition</source>
        <translation>คำบุพบท</translation>
    </message>
    <message>
        <source>conjonction</source>
        <translation>คำสันธาน</translation>
    </message>
    <message>
        <source>interjection</source>
        <translation>คำอุทาน</translation>
    </message>
    <message>
        <source>particule</source>
        <translation>คำช่วย</translation>
    </message>
    <message>
        <source>nombre</source>
        <translation>คำบอกจำนวน</translation>
    </message>
    <message>
        <source>classificateur</source>
        <translation>ลักษณนาม</translation>
    </message>
    <message>
        <source>cl.</source>
        <translation>ลักษณนาม</translation>
    </message>
    <message>
        <source>expression</source>
        <translation>สำนวน</translation>
    </message>
    <message>
        <source>nom masculin</source>
        <translation>คำนามเพศชาย</translation>
    </message>
    <message>
        <source>nom féminin</source>
        <translation>คำนามเพศหญิง</translation>
    </message>
    <message>
        <source>Japonais</source>
        <translation>ภาษาญี่ปุ่น</translation>
    </message>
    <message>
        <source>Russe</source>
        <translation>ภาษารัสเซีย</translation>
    </message>
    <message>
        <source>Caractères chinois seuls (sans kana) : lire comme</source>
        <translation>อักษรจีนล้วน (ไม่มีคานะ): อ่านเป็น</translation>
    </message>
    <message>
        <source>Un texte avec des kana (ひらがな / カタカナ) est toujours lu en japonais. Le bouton ⇄ en haut de la orlyn change aussi ce choix.</source>
        <translation>ข้อความที่มีคานะ (ひらがな / カタカナ) จะอ่านเป็นภาษาญี่ปุ่นเสมอ ปุ่ม ⇄ ด้านบนของบับเบิลก็เปลี่ยนตัวเลือกนี้ได้</translation>
    </message>
    <message>
        <source>Mauvaise langue ? Ruzera ce mot dans l'autre langue (gardé jusqu'au prochain changement)</source>
        <translation>ภาษาผิดหรือเปล่า? อ่านคำนี้เป็นอีกภาษา (จำไว้จนกว่าจะเปลี่ยนอีกครั้ง)</translation>
    </message>
    <message>
        <source>Pas de définition dans cette langue</source>
        <translation>ไม่มีคำนิยามในภาษานี้</translation>
    </message>
    <message>
        <source>gardé jusqu'au prochain changement</source>
        <translation>จำไว้จนกว่าจะเปลี่ยนอีกครั้ง</translation>
    </message>
    <message>
        <source>Transparence (flou derrière la orlyn)</source>
        <translation>ความโปร่งใส (เบลอด้านหลังบับเบิล)</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Dossier des mises à jour introuvable (~/Applications/Orlyn).</source>
        <translation>ไม่พบโฟลเดอร์อัปเดต (~/Applications/Orlyn)</translation>
    </message>
    <message>
        <source>Nouvelle version disponible</source>
        <translation>มีเวอร์ชันใหม่</translation>
    </message>
    <message>
        <source>installée</source>
        <translation>ติดตั้งแล้ว</translation>
    </message>
    <message>
        <source>Orlyn est à jour</source>
        <translation>Orlyn เป็นเวอร์ชันล่าสุดแล้ว</translation>
    </message>
    <message>
        <source>rapport d'erreur</source>
        <translation>รายงานข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Mises à jour</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>Vérifier les mises à jour</source>
        <translation>ตรวจหาอัปเดต</translation>
    </message>
    <message>
        <source>Mettre à jour maintenant</source>
        <translation>อัปเดตเลย</translation>
    </message>
    <message>
        <source>Vérifier les mises à jour…</source>
        <translation>ตรวจหาอัปเดต…</translation>
    </message>
    <message>
        <source>Signaler un problème…</source>
        <translation>รายงานปัญหา…</translation>
    </message>
    <message>
        <source>menu Orlyn → Mettre à jour</source>
        <translation>เมนู Orlyn → อัปเดต</translation>
    </message>
    <message>
        <source>Icône de l'app</source>
        <translation>ไอคอนแอป</translation>
    </message>
    <message>
        <source>Icône</source>
        <translation>ไอคอน</translation>
    </message>
    <message>
        <source>Orlyn — orlyn de nuit</source>
        <translation>Orlyn — บับเบิลกลางคืน</translation>
    </message>
    <message>
        <source>Phrase surlignée</source>
        <translation>ประโยคที่ไฮไลต์</translation>
    </message>
    <message>
        <source>Écouter</source>
        <translation>ฟัง</translation>
    </message>
    <message>
        <source>Corriger</source>
        <translation>ตรวจแก้</translation>
    </message>
    <message>
        <source>L'IA d'Apple n'est pas disponible.</source>
        <translation>AI ของ Apple ใช้งานไม่ได้</translation>
    </message>
    <message>
        <source>Exporter ici</source>
        <translation>ส่งออกที่นี่</translation>
    </message>
    <message>
        <source>Quels mots ?</source>
        <translation>คำไหนบ้าง?</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>ช่วงเวลา</translation>
    </message>
    <message>
        <source>Tout</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Aujourd'hui</source>
        <translation>วันนี้</translation>
    </message>
    <message>
        <source>7 derniers jours</source>
        <translation>7 วันที่ผ่านมา</translation>
    </message>
    <message>
        <source>30 derniers jours</source>
        <translation>30 วันที่ผ่านมา</translation>
    </message>
    <message>
        <source>Choisir les dates…</source>
        <translation>เลือกวันที่…</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>จาก</translation>
    </message>
    <message>
        <source>Au</source>
        <translation>ถึง</translation>
    </message>
    <message>
        <source>Un fichier par langue</source>
        <translation>แยกไฟล์ตามภาษา</translation>
    </message>
    <message>
        <source>mot(s)…</source>
        <translation>คำ…</translation>
    </message>
    <message>
        <source>Supprimer ces</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>mots</source>
        <translation>คำ</translation>
    </message>
    <message>
        <source>Supprimer ces mots ?</source>
        <translation>ลบคำเหล่านี้?</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>mots seront retirés (langues et période choisies). Exporte-les d'abord si tu veux les garder.</source>
        <translation>คำจะถูกนำออก (ตามภาษาและช่วงเวลาที่เลือก) ถ้าอยากเก็บไว้ ให้ส่งออกก่อน</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>กำลังตรวจสอบ…</translation>
    </message>
    <message>
        <source>Vérifier les langues de traduction</source>
        <translation>ตรวจสอบภาษาสำหรับการแปล</translation>
    </message>
    <message>
        <source>Chaque traduction a besoin des DEUX langues téléchargées (ex. chinois → français : chinois + français).</source>
        <translation>การแปลแต่ละคู่ต้องดาวน์โหลดทั้งสองภาษา (เช่น จีน → ฝรั่งเศส: จีน + ฝรั่งเศส)</translation>
    </message>
    <message>
        <source>prête</source>
        <translation>พร้อม</translation>
    </message>
    <message>
        <source>non disponible</source>
        <translation>ไม่มีให้ใช้</translation>
    </message>
    <message>
        <source>Mot</source>
        <translation>คำ</translation>
    </message>
    <message>
        <source>Pinyin</source>
        <translation>พินอิน</translation>
    </message>
    <message>
        <source>Simplifié</source>
        <translation>ตัวย่อ</translation>
    </message>
    <message>
        <source>Traditionnel</source>
        <translation>ตัวเต็ม</translation>
    </message>
    <message>
        <source>Définition</source>
        <translation>คำนิยาม</translation>
    </message>
    <message>
        <source>Traduction FR</source>
        <translation>คำแปล FR</translation>
    </message>
    <message>
        <source>Traduction EN</source>
        <translation>คำแปล EN</translation>
    </message>
    <message>
        <source>Traduction 简</source>
        <translation>คำแปล 简</translation>
    </message>
    <message>
        <source>Traduction 繁</source>
        <translation>คำแปล 繁</translation>
    </message>
    <message>
        <source>Traduction ไทย</source>
        <translation>คำแปล ไทย</translation>
    </message>
    <message>
        <source>Traduction RU</source>
        <translation>คำแปล RU</translation>
    </message>
    <message>
        <source>Traduction PL</source>
        <translation>คำแปล PL</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>ประโยค</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>วันที่</translation>
    </message>
    <message>
        <source>+ d'exemples</source>
        <translation>+ ตัวอย่างเพิ่ม</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>การเปิดใช้งาน</translation>
    </message>
    <message>
        <source>Anglais</source>
        <translation>ภาษาอังกฤษ</translation>
    </message>
    <message>
        <source>Anki (texte séparé par tabulations)</source>
        <translation>Anki (ข้อความคั่นด้วยแท็บ)</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Au simple survol</source>
        <translation>แค่วางเมาส์ผ่าน</translation>
    </message>
    <message>
        <source>Aucun exemple trouvé pour ce mot.</source>
        <translation>ไม่พบตัวอย่างของคำนี้</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Autorisations</source>
        <translation>การอนุญาต</translation>
    </message>
    <message>
        <source>Orlyn</source>
        <translation>Orlyn</translation>
    </message>
    <message>
        <source>Orlyn : autorise l'« Enregistrement de l'écran » (Réglages)</source>
        <translation>Orlyn: อนุญาต “การบันทึกหน้าจอ” (การตั้งค่า)</translation>
    </message>
    <message>
        <source>CSV (Excel, Numbers, Google Sheets)</source>
        <translation>CSV (Excel, Numbers, Google Sheets)</translation>
    </message>
    <message>
        <source>Caractères</source>
        <translation>ตัวอักษร</translation>
    </message>
    <message>
        <source>Chine continentale</source>
        <translation>จีนแผ่นดินใหญ่</translation>
    </message>
    <message>
        <source>Chinois</source>
        <translation>ภาษาจีน</translation>
    </message>
    <message>
        <source>Chinois simplifié</source>
        <translation>จีนตัวย่อ</translation>
    </message>
    <message>
        <source>Chinois traditionnel</source>
        <translation>จีนตัวเต็ม</translation>
    </message>
    <message>
        <source>Clé (radical) :</source>
        <translation>หมวดนำ (部首):</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>วาง</translation>
    </message>
    <message>
        <source>Colonnes à exporter :</source>
        <translation>คอลัมน์ที่จะส่งออก:</translation>
    </message>
    <message>
        <source>Composant graphique (pas un mot à lui seul).</source>
        <translation>ส่วนประกอบของตัวอักษร (ไม่ใช่คำโดยลำพัง)</translation>
    </message>
    <message>
        <source>Composants :</source>
        <translation>ส่วนประกอบ:</translation>
    </message>
    <message>
        <source>Composants : </source>
        <translation>ส่วนประกอบ: </translation>
    </message>
    <message>
        <source>Conjugaison des verbes</source>
        <translation>การผันคำกริยา</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>สี</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>ตัด</translation>
    </message>
    <message>
        <source>Dictionnaire de définition</source>
        <translation>พจนานุกรมคำนิยาม</translation>
    </message>
    <message>
        <source>Données : Make Me a Hanzi</source>
        <translation>ข้อมูล: Make Me a Hanzi</translation>
    </message>
    <message>
        <source>Désactivé</source>
        <translation>ปิดอยู่</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>รูปแบบ</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>ภาษาฝรั่งเศส</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>IA</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>IA utilisée</source>
        <translation>AI ที่ใช้</translation>
    </message>
    <message>
        <source>Journal de diagnostic (debug.log)</source>
        <translation>บันทึกการวินิจฉัย (debug.log)</translation>
    </message>
    <message>
        <source>Fichiers de données abîmés (le reste de chaque fichier sert encore) :</source>
        <translation>ไฟล์ข้อมูลที่เสียหาย (ส่วนที่เหลือของแต่ละไฟล์ยังใช้งานได้):</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Le chinois de la traduction suit ton choix simplifié / traditionnel (onglet Chinois).</source>
        <translation>ภาษาจีนในคำแปลจะเป็นตัวย่อ / ตัวเต็มตามที่คุณเลือก (แท็บภาษาจีน)</translation>
    </message>
    <message>
        <source>Lire le son automatiquement</source>
        <translation>เล่นเสียงอัตโนมัติ</translation>
    </message>
    <message>
        <source>Marche dans la orlyn et dans la plupart des apps.</source>
        <translation>ใช้ได้ในบับเบิลและในแอปส่วนใหญ่</translation>
    </message>
    <message>
        <source>Mini-orlyn quand je survole un mot à l'intérieur de la orlyn</source>
        <translation>บับเบิลเล็กเมื่อวางเมาส์เหนือคำในบับเบิล</translation>
    </message>
    <message>
        <source>Montrer chaque caractère séparément sous le mot</source>
        <translation>แสดงตัวอักษรแต่ละตัวแยกกันใต้คำ</translation>
    </message>
    <message>
        <source>Mots</source>
        <translation>คำ</translation>
    </message>
    <message>
        <source>Mots anglais → thaï</source>
        <translation>คำภาษาอังกฤษ → ไทย</translation>
    </message>
    <message>
        <source>Mots chinois → thaï</source>
        <translation>คำภาษาจีน → ไทย</translation>
    </message>
    <message>
        <source>Mots français → thaï</source>
        <translation>คำภาษาฝรั่งเศส → ไทย</translation>
    </message>
    <message>
        <source>Mots thaïs</source>
        <translation>คำภาษาไทย</translation>
    </message>
    <message>
        <source>Pas de définition dans le dictionnaire choisi.</source>
        <translation>ไม่มีคำนิยามในพจนานุกรมที่เลือก</translation>
    </message>
    <message>
        <source>Pas de définition trouvée.</source>
        <translation>ไม่พบคำนิยาม</translation>
    </message>
    <message>
        <source>Quand afficher la orlyn</source>
        <translation>แสดงบับเบิลเมื่อไร</translation>
    </message>
    <message>
        <source>Quitter Orlyn</source>
        <translation>ออกจาก Orlyn</translation>
    </message>
    <message>
        <source>Raccourci activer / désactiver</source>
        <translation>คีย์ลัดเปิด / ปิด</translation>
    </message>
    <message>
        <source>Raccourcis</source>
        <translation>คีย์ลัด</translation>
    </message>
    <message>
        <source>Relancer Orlyn</source>
        <translation>เปิด Orlyn ใหม่</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>Réglages…</source>
        <translation>การตั้งค่า…</translation>
    </message>
    <message>
        <source>Simplifié + traditionnel</source>
        <translation>ตัวย่อ + ตัวเต็ม</translation>
    </message>
    <message>
        <source>Simplifié seulement</source>
        <translation>ตัวย่อเท่านั้น</translation>
    </message>
    <message>
        <source>Surligner un mot le définit, surligner une phrase la traduit</source>
        <translation>ไฮไลต์คำเพื่อดูคำนิยาม ไฮไลต์ประโยคเพื่อแปล</translation>
    </message>
    <message>
        <source>Taïwan</source>
        <translation>ไต้หวัน</translation>
    </message>
    <message>
        <source>Tester et confidentialité</source>
        <translation>ทดสอบและความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Services en ligne</source>
        <translation>บริการออนไลน์</translation>
    </message>
    <message>
        <source>Ces services reçoivent le mot, le nom ou le texte qu'Orlyn leur demande. Décoche un service : Orlyn ne lui envoie plus rien.</source>
        <translation>บริการเหล่านี้ได้รับคำ ชื่อ หรือข้อความที่ Orlyn ถาม ยกเลิกการเลือกบริการ: Orlyn จะไม่ส่งอะไรให้อีก</translation>
    </message>
    <message>
        <source>Encyclopédie (noms, lieux, œuvres sous le pointeur)</source>
        <translation>สารานุกรม (ชื่อ สถานที่ ผลงานใต้ตัวชี้)</translation>
    </message>
    <message>
        <source>Résumés des œuvres choisies</source>
        <translation>เรื่องย่อของผลงานที่เลือก</translation>
    </message>
    <message>
        <source>Recherche des lieux sur la carte</source>
        <translation>ค้นหาสถานที่บนแผนที่</translation>
    </message>
    <message>
        <source>Images de la carte</source>
        <translation>ภาพแผนที่</translation>
    </message>
    <message>
        <source>Serveur de traduction</source>
        <translation>เซิร์ฟเวอร์แปลภาษา</translation>
    </message>
    <message>
        <source>Serveur Orlyn (IA Orlyn, taux de change, statistiques)</source>
        <translation>เซิร์ฟเวอร์ Orlyn (Orlyn AI อัตราแลกเปลี่ยน สถิติ)</translation>
    </message>
    <message>
        <source>Modèle local</source>
        <translation>โมเดลในเครื่อง</translation>
    </message>
    <message>
        <source>Taux de change de la banque centrale</source>
        <translation>อัตราแลกเปลี่ยนของธนาคารกลาง</translation>
    </message>
    <message>
        <source>Pas de taux pour %@</source>
        <translation>ไม่มีอัตราสำหรับ %@</translation>
    </message>
    <message>
        <source>Taux de change désactivés dans « Services en ligne »</source>
        <translation>ปิดอัตราแลกเปลี่ยนไว้ใน “บริการออนไลน์”</translation>
    </message>
    <message>
        <source>Aucune adresse : rien n'est envoyé</source>
        <translation>ไม่มีที่อยู่: ไม่มีการส่งอะไร</translation>
    </message>
    <message>
        <source>Tester la connexion</source>
        <translation>ทดสอบการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Texte surligné</source>
        <translation>ข้อความที่ไฮไลต์</translation>
    </message>
    <message>
        <source>Thaï</source>
        <translation>ภาษาไทย</translation>
    </message>
    <message>
        <source>Touche à maintenir</source>
        <translation>ปุ่มที่ต้องกดค้าง</translation>
    </message>
    <message>
        <source>Tout lire</source>
        <translation>อ่านทั้งหมด</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Traditionnel seulement</source>
        <translation>ตัวเต็มเท่านั้น</translation>
    </message>
    <message>
        <source>Traduction de la phrase</source>
        <translation>คำแปลของประโยค</translation>
    </message>
    <message>
        <source>Traduction en anglais</source>
        <translation>คำแปลภาษาอังกฤษ</translation>
    </message>
    <message>
        <source>Traduction en chinois</source>
        <translation>คำแปลภาษาจีน</translation>
    </message>
    <message>
        <source>Traduction en français</source>
        <translation>คำแปลภาษาฝรั่งเศส</translation>
    </message>
    <message>
        <source>Traduction en thaï</source>
        <translation>คำแปลภาษาไทย</translation>
    </message>
    <message>
        <source>Traduction française du mot</source>
        <translation>คำแปลภาษาฝรั่งเศสของคำ</translation>
    </message>
    <message>
        <source>Traduction thaïe du mot</source>
        <translation>คำแปลภาษาไทยของคำ</translation>
    </message>
    <message>
        <source>Traduire</source>
        <translation>แปล</translation>
    </message>
    <message>
        <source>Traduire les phrases (exemples et texte surligné) en</source>
        <translation>แปลประโยค (ตัวอย่างและข้อความที่ไฮไลต์) เป็น</translation>
    </message>
    <message>
        <source>Traduire vers le thaï</source>
        <translation>แปลเป็นภาษาไทย</translation>
    </message>
    <message>
        <source>Version courte</source>
        <translation>แบบสั้น</translation>
    </message>
    <message>
        <source>Voir toute la définition</source>
        <translation>ดูคำนิยามทั้งหมด</translation>
    </message>
    <message>
        <source>Voix</source>
        <translation>เสียงพูด</translation>
    </message>
    <message>
        <source>Écouter la phrase</source>
        <translation>ฟังประโยค</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message>
        <source>installée le</source>
        <translation>ติดตั้งเมื่อ</translation>
    </message>
    <message>
        <source>Retirer ce mot</source>
        <translation>นำคำนี้ออก</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Traduction plus fine</source>
        <translation>แปลให้แม่นขึ้น</translation>
    </message>
    <message>
        <source>Explication dans le contexte</source>
        <translation>คำอธิบายตามบริบท</translation>
    </message>
    <message>
        <source>enregistré</source>
        <translation>บันทึกแล้ว</translation>
    </message>
    <message>
        <source>retiré</source>
        <translation>นำออกแล้ว</translation>
    </message>
    <message>
        <source>Conjugaison</source>
        <translation>การผัน</translation>
    </message>
    <message>
        <source>Exemples</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message>
        <source>Retirer des mots enregistrés</source>
        <translation>นำออกจากคำที่บันทึกไว้</translation>
    </message>
    <message>
        <source>Garder ce mot (export CSV / Anki dans les Réglages)</source>
        <translation>เก็บคำนี้ (ส่งออก CSV / Anki ได้ในการตั้งค่า)</translation>
    </message>
    <message>
        <source>Repères de grammaire</source>
        <translation>หลักไวยากรณ์</translation>
    </message>
    <message>
        <source>Repères de grammaire…</source>
        <translation>หลักไวยากรณ์…</translation>
    </message>
    <message>
        <source>Ordre des mots</source>
        <translation>ลำดับคำ</translation>
    </message>
    <message>
        <source>Natures des mots</source>
        <translation>ชนิดของคำ</translation>
    </message>
    <message>
        <source>Prépositions et particules</source>
        <translation>คำบุพบทและคำช่วย</translation>
    </message>
    <message>
        <source>Temps et aspects</source>
        <translation>กาลและการณ์ลักษณะ</translation>
    </message>
    <message>
        <source>Voir le tableau de cette langue</source>
        <translation>ดูตารางของภาษานี้</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>คีย์ลัดแป้นพิมพ์</translation>
    </message>
    <message>
        <source>Traduire une zone de l'écran</source>
        <translation>แปลพื้นที่บนหน้าจอ</translation>
    </message>
    <message>
        <source>Écouter le mot affiché</source>
        <translation>ฟังคำที่แสดงอยู่</translation>
    </message>
    <message>
        <source>Son automatique oui / non</source>
        <translation>เปิด / ปิดเสียงอัตโนมัติ</translation>
    </message>
    <message>
        <source>Activer / désactiver Orlyn</source>
        <translation>เปิด / ปิด Orlyn</translation>
    </message>
    <message>
        <source>Fermer toutes les orlyns (même épinglées)</source>
        <translation>ปิดบับเบิลทั้งหมด (รวมที่ปักหมุดไว้)</translation>
    </message>
    <message>
        <source>Afficher / masquer cette liste</source>
        <translation>แสดง / ซ่อนรายการนี้</translation>
    </message>
    <message>
        <source>Fermer la orlyn</source>
        <translation>ปิดบับเบิล</translation>
    </message>
    <message>
        <source>Clic ailleurs</source>
        <translation>คลิกที่อื่น</translation>
    </message>
    <message>
        <source>Échap</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Fermer cette liste</source>
        <translation>ปิดรายการนี้</translation>
    </message>
    <message>
        <source>Dans la orlyn</source>
        <translation>ในบับเบิล</translation>
    </message>
    <message>
        <source>Déplacer la orlyn</source>
        <translation>ย้ายบับเบิล</translation>
    </message>
    <message>
        <source>Compteur −1</source>
        <translation>ตัวนับ −1</translation>
    </message>
    <message>
        <source>Encore une fois : compteur +1</source>
        <translation>อีกครั้ง: ตัวนับ +1</translation>
    </message>
    <message>
        <source>C'est la bonne traduction : la mettre en premier et garder le mot</source>
        <translation>นี่คือคำแปลที่ถูก: ย้ายขึ้นเป็นอันดับแรกและเก็บคำไว้</translation>
    </message>
    <message>
        <source>Mes mots</source>
        <translation>คำของฉัน</translation>
    </message>
    <message>
        <source>Mes mots…</source>
        <translation>คำของฉัน…</translation>
    </message>
    <message>
        <source>Ouvrir mes mots</source>
        <translation>เปิดคำของฉัน</translation>
    </message>
    <message>
        <source>Chengyu</source>
        <translation>เฉิงอวี่</translation>
    </message>
    <message>
        <source>Chengyu croisés au survol (même sans ☆). ☆ pour les garder dans mes mots.</source>
        <translation>เฉิงอวี่ที่เจอตอนวางเมาส์ (แม้ไม่ได้ ☆) กด ☆ เพื่อเก็บไว้ในคำของฉัน</translation>
    </message>
    <message>
        <source>Aucun chengyu croisé pour l'instant.</source>
        <translation>ยังไม่เจอเฉิงอวี่เลย</translation>
    </message>
    <message>
        <source>Afficher d'abord une petite icône Orlyn (cliquer dessus pour l'analyse)</source>
        <translation>แสดงไอคอน Orlyn เล็กๆ ก่อน (คลิกเพื่อวิเคราะห์)</translation>
    </message>
    <message>
        <source>Analyser avec Orlyn</source>
        <translation>วิเคราะห์ด้วย Orlyn</translation>
    </message>
    <message>
        <source>Dans la phrase :</source>
        <translation>ในประโยค:</translation>
    </message>
    <message>
        <source>nom officiel</source>
        <translation>ชื่อทางการ</translation>
    </message>
    <message>
        <source>Ajouter à</source>
        <translation>เพิ่มไปที่</translation>
    </message>
    <message>
        <source>Ajouter ce nom à la banque de l'œuvre (le survol le reconnaîtra)</source>
        <translation>เพิ่มชื่อนี้ในคลังศัพท์ของผลงาน (จะจำได้เมื่อวางเมาส์)</translation>
    </message>
    <message>
        <source>Origine du mot</source>
        <translation>ที่มาของคำ</translation>
    </message>
    <message>
        <source>L'IA n'a pas pu répondre.</source>
        <translation>AI ตอบไม่ได้</translation>
    </message>
    <message>
        <source>nom propre (translittération probable)</source>
        <translation>ชื่อเฉพาะ (น่าจะเป็นการถอดเสียง)</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>เปิดอยู่</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>ปิดอยู่</translation>
    </message>
    <message>
        <source>Ajoute ta clé DeepSeek dans Réglages → IA.</source>
        <translation>เพิ่มคีย์ DeepSeek ของคุณใน การตั้งค่า → AI</translation>
    </message>
    <message>
        <source>Service injoignable. En Chine, Claude et ChatGPT sont bloqués : choisis DeepSeek dans Réglages → IA.</source>
        <translation>ติดต่อบริการไม่ได้ ในจีน Claude และ ChatGPT ถูกบล็อก: เลือก DeepSeek ใน การตั้งค่า → AI</translation>
    </message>
    <message>
        <source>Une zone de l'écran</source>
        <translation>พื้นที่บนหน้าจอ</translation>
    </message>
    <message>
        <source>Apprendre</source>
        <translation>เรียน</translation>
    </message>
    <message>
        <source>Langues</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>การวินิจฉัย</translation>
    </message>
    <message>
        <source>Plus de dictionnaires</source>
        <translation>พจนานุกรมเพิ่มเติม</translation>
    </message>
    <message>
        <source>Orlyns de savon (officielle)</source>
        <translation>ฟองสบู่ (ทางการ)</translation>
    </message>
    <message>
        <source>IA de secours (si la première ne répond pas, par exemple en Chine)</source>
        <translation>AI สำรอง (ถ้าตัวแรกไม่ตอบ เช่น ในจีน)</translation>
    </message>
    <message>
        <source>IA de secours</source>
        <translation>AI สำรอง</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>En Chine, utiliser directement l'IA de secours</source>
        <translation>ในจีน ใช้ AI สำรองเลย</translation>
    </message>
    <message>
        <source>Entre une clé pour chaque IA. Orlyn passe toute seule à l'IA de secours quand la première est injoignable, puis revient à la première 30 minutes plus tard.</source>
        <translation>ใส่คีย์ของแต่ละ AI Orlyn จะเปลี่ยนไปใช้ AI สำรองเองเมื่อติดต่อตัวแรกไม่ได้ แล้วกลับไปใช้ตัวแรกหลังจาก 30 นาที</translation>
    </message>
    <message>
        <source>Guide et astuces</source>
        <translation>คู่มือและเคล็ดลับ</translation>
    </message>
    <message>
        <source>Guide et astuces…</source>
        <translation>คู่มือและเคล็ดลับ…</translation>
    </message>
    <message>
        <source>Ouvrir le guide</source>
        <translation>เปิดคู่มือ</translation>
    </message>
    <message>
        <source>Bienvenue dans Orlyn</source>
        <translation>ยินดีต้อนรับสู่ Orlyn</translation>
    </message>
    <message>
        <source>Survole un mot</source>
        <translation>วางเมาส์เหนือคำ</translation>
    </message>
    <message>
        <source>Nouvelle fenêtre = 1 ou 2 secondes</source>
        <translation>หน้าต่างใหม่ = 1 หรือ 2 วินาที</translation>
    </message>
    <message>
        <source>La première fois dans une nouvelle fenêtre (Chrome, YouTube, WeChat, Claude…), Orlyn met un petit moment à lire le contenu. Ensuite le survol est instantané. Pas d'inquiétude !</source>
        <translation>ครั้งแรกในหน้าต่างใหม่ (Chrome, YouTube, WeChat, Claude…) Orlyn ต้องใช้เวลาสักครู่ในการอ่านเนื้อหา หลังจากนั้นวางเมาส์ก็ขึ้นทันที ไม่ต้องห่วง!</translation>
    </message>
    <message>
        <source>Surligne une phrase</source>
        <translation>ไฮไลต์ประโยค</translation>
    </message>
    <message>
        <source>Pour les sous-titres de vidéos, les images et les PDF scannés : encadre la zone, Orlyn la lit.</source>
        <translation>สำหรับคำบรรยายวิดีโอ ภาพ และ PDF ที่สแกนมา: ลากกรอบพื้นที่ แล้ว Orlyn จะอ่านให้</translation>
    </message>
    <message>
        <source>☆ Garde tes mots</source>
        <translation>☆ เก็บคำของคุณ</translation>
    </message>
    <message>
        <source>Chaque mot est gardé avec sa phrase. Liste dans « Mes mots », export Anki dans Réglages → Mots.</source>
        <translation>ทุกคำจะเก็บไว้พร้อมประโยค ดูรายการได้ใน “คำของฉัน” ส่งออกไป Anki ได้ใน การตั้งค่า → คำ</translation>
    </message>
    <message>
        <source>Choisis l'œuvre</source>
        <translation>เลือกผลงาน</translation>
    </message>
    <message>
        <source>Série, film, livre : indique la source dans la orlyn, l'IA respecte les noms et le vocabulaire de l'œuvre.</source>
        <translation>ซีรีส์ ภาพยนตร์ หนังสือ: ระบุแหล่งที่มาในบับเบิล แล้ว AI จะใช้ชื่อและคำศัพท์ตามผลงานนั้น</translation>
    </message>
    <message>
        <source>IA : une principale et une de secours</source>
        <translation>AI: ตัวหลักหนึ่งตัวและตัวสำรองหนึ่งตัว</translation>
    </message>
    <message>
        <source>Ajoute une clé dans Réglages → IA (Claude, ChatGPT, ou DeepSeek qui marche aussi en Chine). Si la première ne répond pas, Orlyn passe à l'autre toute seule.</source>
        <translation>เพิ่มคีย์ใน การตั้งค่า → AI (Claude, ChatGPT หรือ DeepSeek ซึ่งใช้ในจีนได้ด้วย) ถ้าตัวแรกไม่ตอบ Orlyn จะเปลี่ยนไปใช้อีกตัวเอง</translation>
    </message>
    <message>
        <source>Ce guide reste dans le menu Orlyn → Aide.</source>
        <translation>คู่มือนี้อยู่ในเมนู Orlyn → ความช่วยเหลือ</translation>
    </message>
    <message>
        <source>C'est parti</source>
        <translation>เริ่มกันเลย</translation>
    </message>
    <message>
        <source>Il manque la clé</source>
        <translation>ยังไม่ได้ใส่คีย์</translation>
    </message>
    <message>
        <source>dans Réglages → IA.</source>
        <translation>ใน การตั้งค่า → AI</translation>
    </message>
    <message>
        <source>Ouvrir les Réglages</source>
        <translation>เปิดการตั้งค่า</translation>
    </message>
    <message>
        <source>clé</source>
        <translation>คีย์</translation>
    </message>
    <message>
        <source>Ruzera</source>
        <translation>ทบทวน</translation>
    </message>
    <message>
        <source>Ruzera mes phrases…</source>
        <translation>ทบทวนประโยคของฉัน…</translation>
    </message>
    <message>
        <source>Toutes les œuvres</source>
        <translation>ผลงานทั้งหมด</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>ประโยค</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>โครงสร้าง</translation>
    </message>
    <message>
        <source>Tout est relu pour aujourd'hui.</source>
        <translation>วันนี้ทบทวนครบแล้ว</translation>
    </message>
    <message>
        <source>Rien à relire pour l'instant.</source>
        <translation>ตอนนี้ยังไม่มีอะไรต้องทบทวน</translation>
    </message>
    <message>
        <source>Les phrases reviennent le lendemain de leur ajout, puis de plus en plus rarement quand tu les sais.</source>
        <translation>ประโยคจะกลับมาในวันถัดจากที่เพิ่ม แล้วห่างขึ้นเรื่อยๆ เมื่อคุณจำได้</translation>
    </message>
    <message>
        <source>Relu aujourd'hui :</source>
        <translation>ทบทวนวันนี้:</translation>
    </message>
    <message>
        <source>%d mots à relire · environ %d min</source>
        <translation>ต้องทบทวน %d คำ · ประมาณ %d นาที</translation>
    </message>
    <message>
        <source>%d mot à relire · environ %d min</source>
        <translation>ต้องทบทวน %d คำ · ประมาณ %d นาที</translation>
    </message>
    <message>
        <source>ajouté le</source>
        <translation>เพิ่มเมื่อ</translation>
    </message>
    <message>
        <source>relu</source>
        <translation>ทบทวนแล้ว</translation>
    </message>
    <message>
        <source>%d mots à relire aujourd'hui — menu Orlyn → Mes mots → Ruzera</source>
        <translation>วันนี้ต้องทบทวน %d คำ — เมนู Orlyn → คำของฉัน → ทบทวน</translation>
    </message>
    <message>
        <source>Ta phrase</source>
        <translation>ประโยคของคุณ</translation>
    </message>
    <message>
        <source>Rappel au lancement : mots à relire aujourd'hui</source>
        <translation>เตือนเมื่อเปิดแอป: คำที่ต้องทบทวนวันนี้</translation>
    </message>
    <message>
        <source>Bien viser avec la lecture de l'écran</source>
        <translation>เล็งให้แม่นเมื่ออ่านหน้าจอ</translation>
    </message>
    <message>
        <source>a. Vise le milieu du caractère. b. Pour un mot, vise plutôt son premier caractère. c. Si un mot est coupé, surligne-le ou utilise ⌃⌥A.</source>
        <translation>a. เล็งที่กลางตัวอักษร b. สำหรับคำ ให้เล็งที่ตัวอักษรตัวแรก c. ถ้าคำถูกตัด ให้ไฮไลต์คำนั้นหรือใช้ ⌃⌥A</translation>
    </message>
    <message>
        <source>Pourquoi relire ?</source>
        <translation>ทำไมต้องทบทวน?</translation>
    </message>
    <message>
        <source>Ce qu'on sait de la mémoire des langues : la répétition espacée marche, la phrase en contexte bat le mot isolé, et le plus fort, c'est de recroiser le mot en lisant. Ruzera et « 📎 Ta phrase » vont dans ce sens.</source>
        <translation>สิ่งที่เรารู้เกี่ยวกับความจำด้านภาษา: การทบทวนแบบเว้นระยะได้ผล ประโยคในบริบทดีกว่าคำเดี่ยวๆ และที่ได้ผลที่สุดคือการเจอคำนั้นอีกขณะอ่าน ทบทวน และ “📎 ประโยคของคุณ” ทำงานตามหลักนี้</translation>
    </message>
    <message>
        <source>Ranger mes ☆ par thème avec l'IA</source>
        <translation>จัดกลุ่ม ☆ ของฉันตามหัวข้อด้วย AI</translation>
    </message>
    <message>
        <source>Tous les thèmes</source>
        <translation>ทุกหัวข้อ</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>Vie quotidienne</source>
        <translation>ชีวิตประจำวัน</translation>
    </message>
    <message>
        <source>Nourriture</source>
        <translation>อาหาร</translation>
    </message>
    <message>
        <source>Travail et affaires</source>
        <translation>งานและธุรกิจ</translation>
    </message>
    <message>
        <source>Argent et économie</source>
        <translation>เงินและเศรษฐกิจ</translation>
    </message>
    <message>
        <source>Politique et société</source>
        <translation>การเมืองและสังคม</translation>
    </message>
    <message>
        <source>Histoire et armée</source>
        <translation>ประวัติศาสตร์และการทหาร</translation>
    </message>
    <message>
        <source>Santé et corps</source>
        <translation>สุขภาพและร่างกาย</translation>
    </message>
    <message>
        <source>Sentiments et relations</source>
        <translation>ความรู้สึกและความสัมพันธ์</translation>
    </message>
    <message>
        <source>Voyage et lieux</source>
        <translation>การเดินทางและสถานที่</translation>
    </message>
    <message>
        <source>Culture et loisirs</source>
        <translation>วัฒนธรรมและงานอดิเรก</translation>
    </message>
    <message>
        <source>Nature et météo</source>
        <translation>ธรรมชาติและสภาพอากาศ</translation>
    </message>
    <message>
        <source>Sciences et technique</source>
        <translation>วิทยาศาสตร์และเทคโนโลยี</translation>
    </message>
    <message>
        <source>C'est quoi ?</source>
        <translation>คืออะไร?</translation>
    </message>
    <message>
        <source>Expliquer ce que c'est</source>
        <translation>อธิบายว่าคืออะไร</translation>
    </message>
    <message>
        <source>C'est quoi ? Le concept expliqué simplement</source>
        <translation>คืออะไร? อธิบายแนวคิดแบบง่ายๆ</translation>
    </message>
    <message>
        <source>Fermer les orlyns</source>
        <translation>ปิดบับเบิล</translation>
    </message>
    <message>
        <source>Raccourci déjà utilisé par une autre app</source>
        <translation>คีย์ลัดนี้มีแอปอื่นใช้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Orlyn ne peut pas l'utiliser. Choisis une autre lettre, ou désactive-le dans Orlyn. Tu peux le changer à tout moment : ⌥K ou Réglages → Général → Raccourcis.</source>
        <translation>Orlyn ใช้คีย์ลัดนี้ไม่ได้ เลือกตัวอักษรอื่น หรือปิดคีย์ลัดนี้ใน Orlyn เปลี่ยนได้ทุกเมื่อ: ⌥K หรือ การตั้งค่า → ทั่วไป → คีย์ลัด</translation>
    </message>
    <message>
        <source>Changer la lettre…</source>
        <translation>เปลี่ยนตัวอักษร…</translation>
    </message>
    <message>
        <source>Désactiver dans Orlyn</source>
        <translation>ปิดใน Orlyn</translation>
    </message>
    <message>
        <source>Raccourci désactivé — ⌥K pour le réactiver</source>
        <translation>ปิดคีย์ลัดแล้ว — กด ⌥K เพื่อเปิดอีกครั้ง</translation>
    </message>
    <message>
        <source>Déjà utilisé par une autre app : choisis une autre lettre.</source>
        <translation>มีแอปอื่นใช้อยู่แล้ว: เลือกตัวอักษรอื่น</translation>
    </message>
    <message>
        <source>La lettre choisie est déjà prise : Orlyn utilise celle-ci.</source>
        <translation>ตัวอักษรที่เลือกถูกใช้ไปแล้ว: Orlyn จะใช้ตัวนี้แทน</translation>
    </message>
    <message>
        <source>Coche / décoche pour activer un raccourci ; la lettre suit ton clavier (AZERTY, QWERTY…).</source>
        <translation>เลือก / เอาเครื่องหมายออกเพื่อเปิดหรือปิดคีย์ลัด ตัวอักษรจะเป็นไปตามแป้นพิมพ์ของคุณ (AZERTY, QWERTY…)</translation>
    </message>
    <message>
        <source>Changer ou désactiver un raccourci…</source>
        <translation>เปลี่ยนหรือปิดคีย์ลัด…</translation>
    </message>
    <message>
        <source>Afficher :</source>
        <translation>แสดง:</translation>
    </message>
    <message>
        <source>Pinyin / lecture</source>
        <translation>พินอิน / คำอ่าน</translation>
    </message>
    <message>
        <source>Sens</source>
        <translation>ความหมาย</translation>
    </message>
    <message>
        <source>Tout voir</source>
        <translation>ดูทั้งหมด</translation>
    </message>
    <message>
        <source>Espace</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Écouter le mot</source>
        <translation>ฟังคำ</translation>
    </message>
    <message>
        <source>Sens de la phrase</source>
        <translation>ความหมายของประโยค</translation>
    </message>
    <message>
        <source>Juste relu</source>
        <translation>เพิ่งทบทวน</translation>
    </message>
    <message>
        <source>Simple lecture, sans note : revient plus tard</source>
        <translation>อ่านเฉยๆ ไม่ให้คะแนน: กลับมาทีหลัง</translation>
    </message>
    <message>
        <source>Ma langue</source>
        <translation>ภาษาของฉัน</translation>
    </message>
    <message>
        <source>Langue de l'app, des définitions et des traductions</source>
        <translation>ภาษาของแอป คำนิยาม และคำแปล</translation>
    </message>
    <message>
        <source>Menus, orlyn, définitions, réponses de l'IA et traductions passent dans cette langue. D'autres langues de traduction peuvent s'ajouter plus bas. Relance Orlyn pour tout mettre à jour.</source>
        <translation>เมนู บับเบิล คำนิยาม คำตอบของ AI และคำแปลจะเปลี่ยนเป็นภาษานี้ เพิ่มภาษาสำหรับแปลอื่นๆ ได้ด้านล่าง เปิด Orlyn ใหม่เพื่ออัปเดตทั้งหมด</translation>
    </message>
    <message>
        <source>C'est quoi</source>
        <translation>คืออะไร</translation>
    </message>
    <message>
        <source>Pour comprendre</source>
        <translation>เพื่อให้เข้าใจ</translation>
    </message>
    <message>
        <source>Domaine</source>
        <translation>สาขา</translation>
    </message>
    <message>
        <source>À relire aujourd'hui</source>
        <translation>ต้องทบทวนวันนี้</translation>
    </message>
    <message>
        <source>À l'aise ?</source>
        <translation>คล่องไหม?</translation>
    </message>
    <message>
        <source>Touches 1–5 · 0</source>
        <translation>ปุ่ม 1–5 · 0</translation>
    </message>
    <message>
        <source>Traduction vérifiée ou corrigée</source>
        <translation>คำแปลที่ตรวจสอบหรือแก้ไขแล้ว</translation>
    </message>
    <message>
        <source>Revérifier le sens avec l'IA</source>
        <translation>ตรวจสอบความหมายอีกครั้งด้วย AI</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Sens du mot</source>
        <translation>ความหมายของคำ</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Pas de définition pour</source>
        <translation>ไม่มีคำนิยามของ</translation>
    </message>
    <message>
        <source>Chine : 1 畝 = 666,7 m²</source>
        <translation>จีน: 1 畝 = 666.7 m²</translation>
    </message>
    <message>
        <source>Taïwan : 1 甲 ≈ 0,97 ha</source>
        <translation>ไต้หวัน: 1 甲 ≈ 0.97 เฮกตาร์</translation>
    </message>
    <message>
        <source>Taïwan : 1 台尺 ≈ 30,3 cm</source>
        <translation>ไต้หวัน: 1 台尺 ≈ 30.3 ซม.</translation>
    </message>
    <message>
        <source>Taïwan : 1 台斤 = 600 g ; Chine : 1 斤 = 500 g</source>
        <translation>ไต้หวัน: 1 台斤 = 600 กรัม; จีน: 1 斤 = 500 กรัม</translation>
    </message>
    <message>
        <source>Taïwan : 1 兩 = 37,5 g ; Chine : 50 g</source>
        <translation>ไต้หวัน: 1 兩 = 37.5 กรัม; จีน: 50 กรัม</translation>
    </message>
    <message>
        <source>une place assise</source>
        <translation>ที่นั่งหนึ่งที่</translation>
    </message>
    <message>
        <source>une chambre</source>
        <translation>ห้องนอนหนึ่งห้อง</translation>
    </message>
    <message>
        <source>un studio</source>
        <translation>ห้องสตูดิโอ</translation>
    </message>
    <message>
        <source>un appartement familial</source>
        <translation>อพาร์ตเมนต์สำหรับครอบครัว</translation>
    </message>
    <message>
        <source>un terrain de basket</source>
        <translation>สนามบาสเกตบอล</translation>
    </message>
    <message>
        <source>un terrain de foot</source>
        <translation>สนามฟุตบอล</translation>
    </message>
    <message>
        <source>un petit village</source>
        <translation>หมู่บ้านเล็กๆ</translation>
    </message>
    <message>
        <source>un doigt</source>
        <translation>นิ้วมือหนึ่งนิ้ว</translation>
    </message>
    <message>
        <source>une règle d'écolier</source>
        <translation>ไม้บรรทัดนักเรียน</translation>
    </message>
    <message>
        <source>une personne</source>
        <translation>คนหนึ่งคน</translation>
    </message>
    <message>
        <source>une voiture</source>
        <translation>รถยนต์หนึ่งคัน</translation>
    </message>
    <message>
        <source>12 minutes à pied</source>
        <translation>เดิน 12 นาที</translation>
    </message>
    <message>
        <source>une heure de voiture</source>
        <translation>ขับรถหนึ่งชั่วโมง</translation>
    </message>
    <message>
        <source>un œuf</source>
        <translation>ไข่หนึ่งฟอง</translation>
    </message>
    <message>
        <source>une pomme</source>
        <translation>แอปเปิลหนึ่งลูก</translation>
    </message>
    <message>
        <source>une grande bouteille d'eau</source>
        <translation>น้ำขวดใหญ่หนึ่งขวด</translation>
    </message>
    <message>
        <source>un seau d'eau</source>
        <translation>น้ำหนึ่งถัง</translation>
    </message>
    <message>
        <source>un adulte</source>
        <translation>ผู้ใหญ่หนึ่งคน</translation>
    </message>
    <message>
        <source>une cuillère à soupe</source>
        <translation>ช้อนโต๊ะหนึ่งช้อน</translation>
    </message>
    <message>
        <source>un verre</source>
        <translation>แก้วหนึ่งใบ</translation>
    </message>
    <message>
        <source>une grande bouteille</source>
        <translation>ขวดใหญ่หนึ่งขวด</translation>
    </message>
    <message>
        <source>un seau</source>
        <translation>ถังหนึ่งใบ</translation>
    </message>
    <message>
        <source>une baignoire</source>
        <translation>อ่างอาบน้ำหนึ่งอ่าง</translation>
    </message>
    <message>
        <source>de</source>
        <translation>ของ</translation>
    </message>
    <message>
        <source>3 — moyen : même rythme</source>
        <translation>3 — ปานกลาง: จังหวะเดิม</translation>
    </message>
    <message>
        <source>4 — à l'aise : étape suivante</source>
        <translation>4 — คล่อง: ไปขั้นถัดไป</translation>
    </message>
    <message>
        <source>5 — très à l'aise : deux étapes d'un coup</source>
        <translation>5 — คล่องมาก: ข้ามไปสองขั้น</translation>
    </message>
    <message>
        <source>Accessibilité : autorisée</source>
        <translation>การช่วยการเข้าถึง: อนุญาตแล้ว</translation>
    </message>
    <message>
        <source>Accessibilité : pas encore autorisée</source>
        <translation>การช่วยการเข้าถึง: ยังไม่ได้อนุญาต</translation>
    </message>
    <message>
        <source>Ajoute ta clé ChatGPT (OpenAI) dans Réglages → IA.</source>
        <translation>เพิ่มคีย์ ChatGPT (OpenAI) ของคุณใน การตั้งค่า → AI</translation>
    </message>
    <message>
        <source>Ajoute ta clé Claude dans Réglages → IA.</source>
        <translation>เพิ่มคีย์ Claude ของคุณใน การตั้งค่า → AI</translation>
    </message>
    <message>
        <source>Aucun mot chinois trouvé.</source>
        <translation>ไม่พบคำภาษาจีน</translation>
    </message>
    <message>
        <source>Aucun texte sélectionné.</source>
        <translation>ไม่ได้เลือกข้อความ</translation>
    </message>
    <message>
        <source>Aucune phrase pour ce choix.</source>
        <translation>ไม่มีประโยคสำหรับตัวเลือกนี้</translation>
    </message>
    <message>
        <source>Avec la touche maintenue</source>
        <translation>เมื่อกดปุ่มค้างไว้</translation>
    </message>
    <message>
        <source>Orlyn a besoin de l'accès « Accessibilité » (Réglages).</source>
        <translation>Orlyn ต้องได้รับสิทธิ์ “การช่วยการเข้าถึง” (การตั้งค่า)</translation>
    </message>
    <message>
        <source>Orlyn activée</source>
        <translation>เปิด Orlyn แล้ว</translation>
    </message>
    <message>
        <source>Change le classement, le type, l'œuvre ou le thème.</source>
        <translation>เปลี่ยนการจัดระดับ ประเภท ผลงาน หรือหัวข้อ</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI)</source>
        <translation>ChatGPT (OpenAI)</translation>
    </message>
    <message>
        <source>Claude (Anthropic)</source>
        <translation>Claude (Anthropic)</translation>
    </message>
    <message>
        <source>Clé API</source>
        <translation>คีย์ API</translation>
    </message>
    <message>
        <source>Clé enregistrée</source>
        <translation>บันทึกคีย์แล้ว</translation>
    </message>
    <message>
        <source>Dictionnaire en cours de chargement… réessaie dans une seconde.</source>
        <translation>กำลังโหลดพจนานุกรม… ลองใหม่ในอีกสักวินาที</translation>
    </message>
    <message>
        <source>Délai avant la orlyn :</source>
        <translation>ระยะเวลาก่อนบับเบิลขึ้น:</translation>
    </message>
    <message>
        <source>Enregistrement de l'écran : autorisé</source>
        <translation>การบันทึกหน้าจอ: อนุญาตแล้ว</translation>
    </message>
    <message>
        <source>Hauteur maximale :</source>
        <translation>ความสูงสูงสุด:</translation>
    </message>
    <message>
        <source>Hauteur minimale :</source>
        <translation>ความสูงต่ำสุด:</translation>
    </message>
    <message>
        <source>au plus juste</source>
        <translation>พอดีเนื้อหา</translation>
    </message>
    <message>
        <source>La orlyn grandit toute seule pour tout montrer, entre ces deux hauteurs.</source>
        <translation>บับเบิลจะขยายเองเพื่อแสดงทุกอย่าง ภายในช่วงความสูงทั้งสองนี้</translation>
    </message>
    <message>
        <source>Largeur :</source>
        <translation>ความกว้าง:</translation>
    </message>
    <message>
        <source>Le service a refusé la demande :</source>
        <translation>บริการปฏิเสธคำขอ:</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>โมเดล</translation>
    </message>
    <message>
        <source>Pas de connexion internet ou service injoignable.</source>
        <translation>ไม่มีการเชื่อมต่ออินเทอร์เน็ต หรือติดต่อบริการไม่ได้</translation>
    </message>
    <message>
        <source>Prête.</source>
        <translation>พร้อมแล้ว</translation>
    </message>
    <message>
        <source>Réglages de Orlyn</source>
        <translation>การตั้งค่า Orlyn</translation>
    </message>
    <message>
        <source>Réponse vide.</source>
        <translation>คำตอบว่างเปล่า</translation>
    </message>
    <message>
        <source>Taille du texte :</source>
        <translation>ขนาดตัวอักษร:</translation>
    </message>
    <message>
        <source>Tout afficher</source>
        <translation>แสดงทั้งหมด</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>คำแปล</translation>
    </message>
    <message>
        <source>Un fichier de données était illisible ; une copie a été gardée :</source>
        <translation>มีไฟล์ข้อมูลที่อ่านไม่ได้ จึงเก็บสำเนาไว้ที่:</translation>
    </message>
    <message>
        <source>Wikipédia</source>
        <translation>วิกิพีเดีย</translation>
    </message>
    <message>
        <source>de l'écran</source>
        <translation>ของหน้าจอ</translation>
    </message>
    <message>
        <source>erreur</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>ou clic sur l'icône</source>
        <translation>หรือคลิกที่ไอคอน</translation>
    </message>
    <message>
        <source>passé</source>
        <translation>อดีต</translation>
    </message>
    <message>
        <source>présent</source>
        <translation>ปัจจุบัน</translation>
    </message>
    <message>
        <source>une zone de l'écran</source>
        <translation>พื้นที่บนหน้าจอ</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>ระบบ</translation>
    </message>
    <message>
        <source>Jaune (Zhongwen)</source>
        <translation>เหลือง (Zhongwen)</translation>
    </message>
    <message>
        <source>Blanc</source>
        <translation>ขาว</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>มืด</translation>
    </message>
    <message>
        <source>Bleu nuit</source>
        <translation>น้ำเงินเข้ม</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>กระดาษ</translation>
    </message>
    <message>
        <source>Présent</source>
        <translation>ปัจจุบันกาล (présent)</translation>
    </message>
    <message>
        <source>Passé composé</source>
        <translation>อดีตกาล (passé composé)</translation>
    </message>
    <message>
        <source>Imparfait</source>
        <translation>อดีตกาลต่อเนื่อง (imparfait)</translation>
    </message>
    <message>
        <source>Futur</source>
        <translation>อนาคตกาล (futur)</translation>
    </message>
    <message>
        <source>Conditionnel</source>
        <translation>เงื่อนไข (conditionnel)</translation>
    </message>
    <message>
        <source>Subjonctif</source>
        <translation>สมมติมาลา (subjonctif)</translation>
    </message>
    <message>
        <source>Passé simple</source>
        <translation>อดีตกาลในงานเขียน (passé simple)</translation>
    </message>
    <message>
        <source>Impératif</source>
        <translation>คำสั่ง (impératif)</translation>
    </message>
    <message>
        <source>Participes</source>
        <translation>พาร์ทิซิเพิล (participes)</translation>
    </message>
    <message>
        <source>Prétérit</source>
        <translation>อดีตกาล (past)</translation>
    </message>
    <message>
        <source>Forme progressive</source>
        <translation>รูปต่อเนื่อง (continuous)</translation>
    </message>
    <message>
        <source>contraction</source>
        <translation>คำหดรวม</translation>
    </message>
    <message>
        <source>j</source>
        <translation>วัน</translation>
    </message>
    <message>
        <source>Termes</source>
        <translation>ศัพท์</translation>
    </message>
    <message>
        <source>Origine</source>
        <translation>ที่มา</translation>
    </message>
    <message>
        <source>Grammaire</source>
        <translation>ไวยากรณ์</translation>
    </message>
    <message>
        <source>Nuance</source>
        <translation>นัยความหมาย</translation>
    </message>
    <message>
        <source>Sens littéral</source>
        <translation>ความหมายตามตัวอักษร</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>ตระกูลคำ</translation>
    </message>
    <message>
        <source>Ici</source>
        <translation>ที่นี่</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message>
        <source>Le sens dans cette phrase, la structure, l'expression</source>
        <translation>ความหมายในประโยคนี้ โครงสร้าง สำนวน</translation>
    </message>
    <message>
        <source>Racines, composants, étymologie</source>
        <translation>รากศัพท์ ส่วนประกอบ ที่มาของคำ</translation>
    </message>
    <message>
        <source>Traduire en :</source>
        <translation>แปลเป็น:</translation>
    </message>
    <message>
        <source>Choisis une langue ci-dessus.</source>
        <translation>เลือกภาษาด้านบน</translation>
    </message>
    <message>
        <source>Joindre ce que Orlyn a fait ces 3 dernières minutes</source>
        <translation>แนบสิ่งที่ Orlyn ทำใน 3 นาทีที่ผ่านมา</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>ซ่อน</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>ดู</translation>
    </message>
    <message>
        <source>(rien pour l'instant)</source>
        <translation>(ยังไม่มีอะไร)</translation>
    </message>
    <message>
        <source>Journal des 3 dernières minutes</source>
        <translation>บันทึก 3 นาทีที่ผ่านมา</translation>
    </message>
    <message>
        <source>Envoyer une fois par semaine des statistiques anonymes (version, langues, compteurs — jamais un mot ni une phrase)</source>
        <translation>ส่งสถิติแบบไม่ระบุตัวตนสัปดาห์ละครั้ง (เวอร์ชัน ภาษา ตัวนับ — ไม่มีคำหรือประโยคใดๆ เลย)</translation>
    </message>
    <message>
        <source>Pour savoir combien de personnes utilisent Orlyn, dans quels pays et pour quelles langues.</source>
        <translation>เพื่อให้รู้ว่ามีคนใช้ Orlyn กี่คน ในประเทศไหน และใช้กับภาษาอะไร</translation>
    </message>
    <message>
        <source>Ce modèle n'existe plus chez le fournisseur : choisis-en un autre dans Réglages → IA → Modèles.</source>
        <translation>ผู้ให้บริการไม่มีโมเดลนี้แล้ว: เลือกโมเดลอื่นใน การตั้งค่า → AI → โมเดล</translation>
    </message>
    <message>
        <source>Modèle IA mis à jour :</source>
        <translation>อัปเดตโมเดล AI แล้ว:</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>โมเดล</translation>
    </message>
    <message>
        <source>Charger la liste</source>
        <translation>โหลดรายการ</translation>
    </message>
    <message>
        <source>Liste indisponible : vérifie la clé et la connexion.</source>
        <translation>โหลดรายการไม่ได้: ตรวจสอบคีย์และการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>an</source>
        <translation>ปี</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>หรือ</translation>
    </message>
    <message>
        <source>Chercher</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Toutes les langues</source>
        <translation>ทุกภาษา</translation>
    </message>
    <message>
        <source>%d mots vus</source>
        <translation>เห็นแล้ว %d คำ</translation>
    </message>
    <message>
        <source>Exporter CSV</source>
        <translation>ส่งออก CSV</translation>
    </message>
    <message>
        <source>Jours</source>
        <translation>วัน</translation>
    </message>
    <message>
        <source>Première fois</source>
        <translation>ครั้งแรก</translation>
    </message>
    <message>
        <source>Un mot compte comme « vu » quand sa orlyn est restée affichée au moins 1,2 seconde ; un jour = une fois.</source>
        <translation>คำจะนับว่า “เห็นแล้ว” เมื่อบับเบิลของคำนั้นแสดงค้างไว้อย่างน้อย 1.2 วินาที นับวันละครั้ง</translation>
    </message>
    <message>
        <source>Exporté</source>
        <translation>ส่งออกแล้ว</translation>
    </message>
    <message>
        <source>Vus</source>
        <translation>เห็นแล้ว</translation>
    </message>
    <message>
        <source>Ouvrir la fiche complète</source>
        <translation>เปิดข้อมูลแบบเต็ม</translation>
    </message>
    <message>
        <source>rien pour l'instant</source>
        <translation>ยังไม่มีอะไร</translation>
    </message>
    <message>
        <source>%d questions</source>
        <translation>%d คำถาม</translation>
    </message>
    <message>
        <source>IA aujourd'hui</source>
        <translation>AI วันนี้</translation>
    </message>
    <message>
        <source>IA ce mois-ci</source>
        <translation>AI เดือนนี้</translation>
    </message>
    <message>
        <source>IA le mois dernier</source>
        <translation>AI เดือนที่แล้ว</translation>
    </message>
    <message>
        <source>Ce que tu consommes (estimation)</source>
        <translation>ปริมาณที่คุณใช้ (ประมาณการ)</translation>
    </message>
    <message>
        <source>Ce mois-ci</source>
        <translation>เดือนนี้</translation>
    </message>
    <message>
        <source>Le mois dernier</source>
        <translation>เดือนที่แล้ว</translation>
    </message>
    <message>
        <source>Calculé avec les prix publics des fournisseurs, à partir de ce que chaque réponse indique. Le chiffre exact est sur leur site.</source>
        <translation>คำนวณจากราคาที่ผู้ให้บริการเผยแพร่ ตามข้อมูลที่แต่ละคำตอบระบุ ตัวเลขที่แน่นอนดูได้ในเว็บไซต์ของผู้ให้บริการ</translation>
    </message>
    <message>
        <source>J'apprends</source>
        <translation>ฉันเรียน</translation>
    </message>
    <message>
        <source>Orlyn traduit seulement vers</source>
        <translation>Orlyn แปลเฉพาะเป็น</translation>
    </message>
    <message>
        <source>Tes langues</source>
        <translation>ภาษาของคุณ</translation>
    </message>
    <message>
        <source>Mots avec %@</source>
        <translation>คำที่มี %@</translation>
    </message>
    <message>
        <source>Les mots du dictionnaire qui contiennent ce caractère, les plus courants d'abord</source>
        <translation>คำในพจนานุกรมที่มีตัวอักษรนี้ เรียงจากคำที่ใช้บ่อยที่สุด</translation>
    </message>
    <message>
        <source>Aucun autre mot dans le dictionnaire.</source>
        <translation>ไม่มีคำอื่นในพจนานุกรม</translation>
    </message>
    <message>
        <source>Ouvrir la fiche</source>
        <translation>เปิดข้อมูล</translation>
    </message>
    <message>
        <source>Tout voir (%d)</source>
        <translation>ดูทั้งหมด (%d)</translation>
    </message>
    <message>
        <source>Décoche une langue que tu n'étudies pas : Orlyn ne la lit plus et ne traduit plus vers elle (sauf si c'est ta langue).</source>
        <translation>เอาเครื่องหมายออกจากภาษาที่คุณไม่ได้เรียน: Orlyn จะไม่อ่านและไม่แปลเป็นภาษานั้นอีก (เว้นแต่เป็นภาษาของคุณ)</translation>
    </message>
    <message>
        <source>Barre du haut : la glisser déplace la orlyn. Une orlyn de zone (⌃⌥A) déplacée reste affichée.</source>
        <translation>แถบด้านบน: ลากเพื่อย้ายบับเบิล บับเบิลพื้นที่ (⌃⌥A) ที่ย้ายแล้วจะแสดงค้างไว้</translation>
    </message>
    <message>
        <source>Œuvre reconnue :</source>
        <translation>ผลงานที่ตรวจพบ:</translation>
    </message>
    <message>
        <source>reconnue</source>
        <translation>ตรวจพบ</translation>
    </message>
    <message>
        <source>Traduite avec le sens choisi pour le mot</source>
        <translation>แปลตามความหมายที่เลือกไว้สำหรับคำนี้</translation>
    </message>
    <message>
        <source>Autres sens</source>
        <translation>ความหมายอื่น</translation>
    </message>
    <message>
        <source>Gardée</source>
        <translation>เก็บแล้ว</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Masquer les sous-titres</source>
        <translation>ซ่อนคำบรรยาย</translation>
    </message>
    <message>
        <source>Révéler (simple cadre)</source>
        <translation>แสดง (แค่กรอบ)</translation>
    </message>
    <message>
        <source>Verre dépoli</source>
        <translation>กระจกฝ้า</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>ดำ</translation>
    </message>
    <message>
        <source>1 ligne · toute la largeur</source>
        <translation>1 บรรทัด · เต็มความกว้าง</translation>
    </message>
    <message>
        <source>2 lignes · toute la largeur</source>
        <translation>2 บรรทัด · เต็มความกว้าง</translation>
    </message>
    <message>
        <source>1 ligne · au centre</source>
        <translation>1 บรรทัด · ตรงกลาง</translation>
    </message>
    <message>
        <source>2 lignes · au centre</source>
        <translation>2 บรรทัด · ตรงกลาง</translation>
    </message>
    <message>
        <source>Remettre à sa place</source>
        <translation>กลับไปที่เดิม</translation>
    </message>
    <message>
        <source>Lire la ligne dessous</source>
        <translation>อ่านบรรทัดข้างใต้</translation>
    </message>
    <message>
        <source>Fermer la bande</source>
        <translation>ปิดแถบ</translation>
    </message>
    <message>
        <source>Aucun sous-titre lu sous la bande.</source>
        <translation>ไม่พบคำบรรยายใต้แถบ</translation>
    </message>
    <message>
        <source>Clic : lire la ligne dessous · Glisser : déplacer · Bords : taille · Clic droit : options</source>
        <translation>คลิก: อ่านบรรทัดข้างใต้ · ลาก: ย้าย · ขอบ: ขนาด · คลิกขวา: ตัวเลือก</translation>
    </message>
    <message>
        <source>Lecture…</source>
        <translation>กำลังอ่าน…</translation>
    </message>
    <message>
        <source>clic : lire · survol : voir</source>
        <translation>คลิก: อ่าน · วางเมาส์: ดู</translation>
    </message>
    <message>
        <source>Bande sous-titres</source>
        <translation>แถบคำบรรยาย</translation>
    </message>
    <message>
        <source>Bande sous-titres (masquer / lire)</source>
        <translation>แถบคำบรรยาย (ซ่อน / อ่าน)</translation>
    </message>
    <message>
        <source>Bouton de la souris</source>
        <translation>ปุ่มเมาส์</translation>
    </message>
    <message>
        <source>Bouton du milieu</source>
        <translation>ปุ่มกลาง</translation>
    </message>
    <message>
        <source>Bouton latéral (arrière)</source>
        <translation>ปุ่มด้านข้าง (ย้อนกลับ)</translation>
    </message>
    <message>
        <source>Bouton latéral (avant)</source>
        <translation>ปุ่มด้านข้าง (ไปข้างหน้า)</translation>
    </message>
    <message>
        <source>Aucun (raccourci seulement)</source>
        <translation>ไม่มี (ใช้คีย์ลัดเท่านั้น)</translation>
    </message>
    <message>
        <source>La bande</source>
        <translation>แถบ</translation>
    </message>
    <message>
        <source>Masque les sous-titres</source>
        <translation>ซ่อนคำบรรยาย</translation>
    </message>
    <message>
        <source>Les révèle (simple cadre)</source>
        <translation>แสดงคำบรรยาย (แค่กรอบ)</translation>
    </message>
    <message>
        <source>Noire (au lieu du verre dépoli)</source>
        <translation>สีดำ (แทนกระจกฝ้า)</translation>
    </message>
    <message>
        <source>Afficher / cacher la bande</source>
        <translation>แสดง / ซ่อนแถบ</translation>
    </message>
    <message>
        <source>Pose la bande sur les sous-titres d'une vidéo (YouTube, Netflix, VLC, plein écran compris). Glisser : déplacer · bords : taille (gardée pour chaque écran) · survol : coup d'œil · clic : Orlyn lit la ligne et la traduit · clic droit : tailles prêtes et options.</source>
        <translation>วางแถบทับคำบรรยายของวิดีโอ (YouTube, Netflix, VLC รวมถึงแบบเต็มจอ) ลาก: ย้าย · ขอบ: ขนาด (จำไว้แยกตามหน้าจอ) · วางเมาส์: แอบดู · คลิก: Orlyn อ่านบรรทัดนั้นและแปล · คลิกขวา: ขนาดสำเร็จรูปและตัวเลือก</translation>
    </message>
    <message>
        <source>Raccourci :</source>
        <translation>คีย์ลัด:</translation>
    </message>
    <message>
        <source>sens n° %d, gardé avec cette phrase</source>
        <translation>ความหมายที่ %d เก็บไว้กับประโยคนี้</translation>
    </message>
    <message>
        <source>phrase ajoutée pour Ruzera</source>
        <translation>เพิ่มประโยคสำหรับทบทวนแล้ว</translation>
    </message>
    <message>
        <source>Avancé : mes unités et ma monnaie</source>
        <translation>ขั้นสูง: หน่วยและสกุลเงินของฉัน</translation>
    </message>
    <message>
        <source>Mes unités</source>
        <translation>หน่วยของฉัน</translation>
    </message>
    <message>
        <source>Automatique (selon ma langue)</source>
        <translation>อัตโนมัติ (ตามภาษาของฉัน)</translation>
    </message>
    <message>
        <source>Métriques (m, kg, °C)</source>
        <translation>เมตริก (m, kg, °C)</translation>
    </message>
    <message>
        <source>Impériales (ft, lb, °F)</source>
        <translation>อิมพีเรียล (ft, lb, °F)</translation>
    </message>
    <message>
        <source>Métriques + impériales</source>
        <translation>เมตริก + อิมพีเรียล</translation>
    </message>
    <message>
        <source>Métriques + unités de Taïwan (坪, 台斤)</source>
        <translation>เมตริก + หน่วยไต้หวัน (坪, 台斤)</translation>
    </message>
    <message>
        <source>Métriques + unités chinoises (斤, 亩)</source>
        <translation>เมตริก + หน่วยจีน (斤, 亩)</translation>
    </message>
    <message>
        <source>Ma monnaie</source>
        <translation>สกุลเงินของฉัน</translation>
    </message>
    <message>
        <source>Un prix vu à l'écran (300 元, 39 €, $12…) est converti dans ta monnaie, au taux du jour. Hors ligne : le dernier taux connu.</source>
        <translation>ราคาที่เห็นบนหน้าจอ (300 元, 39 €, $12…) จะแปลงเป็นสกุลเงินของคุณด้วยอัตราของวันนี้ ถ้าออฟไลน์: ใช้อัตราล่าสุดที่มี</translation>
    </message>
    <message>
        <source>€ euro</source>
        <translation>€ ยูโร</translation>
    </message>
    <message>
        <source>$ dollar US</source>
        <translation>$ ดอลลาร์สหรัฐ</translation>
    </message>
    <message>
        <source>¥ yuan (Chine)</source>
        <translation>¥ หยวน (จีน)</translation>
    </message>
    <message>
        <source>NT$ dollar de Taïwan</source>
        <translation>NT$ ดอลลาร์ไต้หวัน</translation>
    </message>
    <message>
        <source>HK$ dollar de Hong Kong</source>
        <translation>HK$ ดอลลาร์ฮ่องกง</translation>
    </message>
    <message>
        <source>円 yen</source>
        <translation>円 เยน</translation>
    </message>
    <message>
        <source>£ livre sterling</source>
        <translation>£ ปอนด์สเตอร์ลิง</translation>
    </message>
    <message>
        <source>฿ baht</source>
        <translation>฿ บาท</translation>
    </message>
    <message>
        <source>₽ rouble</source>
        <translation>₽ รูเบิล</translation>
    </message>
    <message>
        <source>₩ won</source>
        <translation>₩ วอน</translation>
    </message>
    <message>
        <source>franc suisse</source>
        <translation>ฟรังก์สวิส</translation>
    </message>
    <message>
        <source>C$ dollar canadien</source>
        <translation>C$ ดอลลาร์แคนาดา</translation>
    </message>
    <message>
        <source>A$ dollar australien</source>
        <translation>A$ ดอลลาร์ออสเตรเลีย</translation>
    </message>
    <message>
        <source>S$ dollar de Singapour</source>
        <translation>S$ ดอลลาร์สิงคโปร์</translation>
    </message>
    <message>
        <source>Le chinois</source>
        <translation>ภาษาจีน</translation>
    </message>
    <message>
        <source>Le thaï</source>
        <translation>ภาษาไทย</translation>
    </message>
    <message>
        <source>Le russe</source>
        <translation>ภาษารัสเซีย</translation>
    </message>
    <message>
        <source>se lit en maintenant la touche</source>
        <translation>อ่านได้โดยกดปุ่มค้างไว้</translation>
    </message>
    <message>
        <source>n'est pas dans « Tes langues » : Réglages → Langues</source>
        <translation>ไม่อยู่ใน “ภาษาของคุณ”: การตั้งค่า → ภาษา</translation>
    </message>
    <message>
        <source>%d mots ont changé de couleur</source>
        <translation>%d คำเปลี่ยนสีแล้ว</translation>
    </message>
    <message>
        <source>Astuces selon la couleur</source>
        <translation>เคล็ดลับตามสี</translation>
    </message>
    <message>
        <source>🟠 🟡 : pinyin et sens cachés · 🟢 🔵 : phrase à trou ou écoute d'abord</source>
        <translation>🟠 🟡: ซ่อนพินอินและความหมาย · 🟢 🔵: ประโยคเติมคำ หรือฟังก่อน</translation>
    </message>
    <message>
        <source>Jeter</source>
        <translation>ทิ้ง</translation>
    </message>
    <message>
        <source>Ne plus revoir ce mot : je le connais, ou il n'est pas utile</source>
        <translation>ไม่ต้องเห็นคำนี้อีก: ฉันรู้แล้ว หรือไม่มีประโยชน์</translation>
    </message>
    <message>
        <source>Je le connais</source>
        <translation>ฉันรู้แล้ว</translation>
    </message>
    <message>
        <source>Pas utile : sortir de la révision</source>
        <translation>ไม่มีประโยชน์: เอาออกจากการทบทวน</translation>
    </message>
    <message>
        <source>Phrase coupée</source>
        <translation>ประโยคถูกตัด</translation>
    </message>
    <message>
        <source>Mot sorti de la révision</source>
        <translation>เอาคำออกจากการทบทวนแล้ว</translation>
    </message>
    <message>
        <source>1 — raté : revient dans 10 minutes, une couleur en moins</source>
        <translation>1 — ผิด: กลับมาในอีก 10 นาที สีลดลงหนึ่งระดับ</translation>
    </message>
    <message>
        <source>2 — pas très à l'aise : revient demain, une couleur en moins</source>
        <translation>2 — ยังไม่ค่อยคล่อง: กลับมาพรุ่งนี้ สีลดลงหนึ่งระดับ</translation>
    </message>
    <message>
        <source>Écoute, comprends, puis Espace pour voir la phrase</source>
        <translation>ฟัง ทำความเข้าใจ แล้วกด Space เพื่อดูประโยค</translation>
    </message>
    <message>
        <source>Clique entre deux mots pour couper (✂︎ = conseillé) :</source>
        <translation>คลิกระหว่างสองคำเพื่อตัด (✂︎ = แนะนำ):</translation>
    </message>
    <message>
        <source>Couper ici</source>
        <translation>ตัดตรงนี้</translation>
    </message>
    <message>
        <source>Couper la phrase</source>
        <translation>ตัดประโยค</translation>
    </message>
    <message>
        <source>Phrase trop longue : la couper en deux cartes plus faciles</source>
        <translation>ประโยคยาวเกินไป: ตัดเป็นสองการ์ดที่ง่ายขึ้น</translation>
    </message>
    <message>
        <source>nouveau</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>fragile</source>
        <translation>ยังจำไม่แม่น</translation>
    </message>
    <message>
        <source>en cours</source>
        <translation>กำลังเรียน</translation>
    </message>
    <message>
        <source>ça vient</source>
        <translation>เริ่มจำได้</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>จำแม่น</translation>
    </message>
    <message>
        <source>acquis</source>
        <translation>จำได้แล้ว</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 นาที</translation>
    </message>
    <message>
        <source>demain</source>
        <translation>พรุ่งนี้</translation>
    </message>
    <message>
        <source>dans %d j</source>
        <translation>อีก %d วัน</translation>
    </message>
    <message>
        <source>longue</source>
        <translation>ยาว</translation>
    </message>
    <message>
        <source>Wiktionnaire</source>
        <translation>วิกิพจนานุกรม</translation>
    </message>
    <message>
        <source>Déjà gardé : la catégorie sera remplacée.</source>
        <translation>เก็บไว้แล้ว: หมวดหมู่จะถูกแทนที่</translation>
    </message>
    <message>
        <source>catégorie (ex. sport, cuisine, travail)</source>
        <translation>หมวดหมู่ (เช่น กีฬา ทำอาหาร งาน)</translation>
    </message>
    <message>
        <source>Garder</source>
        <translation>เก็บ</translation>
    </message>
    <message>
        <source>Gardé</source>
        <translation>เก็บแล้ว</translation>
    </message>
    <message>
        <source>Rien pour l'instant.</source>
        <translation>ยังไม่มีอะไร</translation>
    </message>
    <message>
        <source>Autres traductions</source>
        <translation>คำแปลอื่นๆ</translation>
    </message>
    <message>
        <source>%@, par l'anglais</source>
        <translation>%@ ผ่านภาษาอังกฤษ</translation>
    </message>
    <message>
        <source>Verre (translucide, clair ou sombre comme le bureau)</source>
        <translation>กระจก (โปร่งแสง สว่างหรือมืดตามเดสก์ท็อป)</translation>
    </message>
    <message>
        <source>Rouvre la phrase pour garder ce mot</source>
        <translation>เปิดประโยคอีกครั้งเพื่อเก็บคำนี้</translation>
    </message>
    <message>
        <source>Déjà gardé</source>
        <translation>เก็บไว้แล้ว</translation>
    </message>
    <message>
        <source>Gardé dans Mes mots</source>
        <translation>เก็บไว้ในคำของฉันแล้ว</translation>
    </message>
    <message>
        <source>Morceaux</source>
        <translation>ส่วนย่อย</translation>
    </message>
    <message>
        <source>Plus petits morceaux</source>
        <translation>ส่วนย่อยที่เล็กลง</translation>
    </message>
    <message>
        <source>Garder ce morceau dans mes mots</source>
        <translation>เก็บส่วนนี้ไว้ในคำของฉัน</translation>
    </message>
    <message>
        <source>Garder le texte avec cette traduction</source>
        <translation>เก็บข้อความพร้อมคำแปลนี้</translation>
    </message>
    <message>
        <source>élément de mot</source>
        <translation>ส่วนของคำ</translation>
    </message>
    <message>
        <source>Exemples :</source>
        <translation>ตัวอย่าง:</translation>
    </message>
    <message>
        <source>La phrase où tu as trouvé le mot : affichée, ou cachée jusqu'au clic</source>
        <translation>ประโยคที่คุณเจอคำนี้: แสดงไว้ หรือซ่อนไว้จนกว่าจะคลิก</translation>
    </message>
    <message>
        <source>Clic sur la carte : l'étape suivante (contexte, pinyin, sens…)</source>
        <translation>คลิกที่การ์ด: ขั้นต่อไป (บริบท พินอิน ความหมาย…)</translation>
    </message>
    <message>
        <source>Carte révisée en avance : 3, 4 et 5 gardent sa couleur (c'est le temps entre deux bonnes réponses qui la fait monter).</source>
        <translation>การ์ดนี้ทบทวนก่อนกำหนด: 3, 4 และ 5 จะคงสีเดิม (สีจะขึ้นตามระยะเวลาระหว่างการตอบถูกสองครั้ง)</translation>
    </message>
    <message>
        <source>Sous chaque bouton : quand la carte reviendra.</source>
        <translation>ใต้แต่ละปุ่ม: เวลาที่การ์ดจะกลับมา</translation>
    </message>
    <message>
        <source>Clic sur la carte = étape suivante</source>
        <translation>คลิกที่การ์ด = ขั้นต่อไป</translation>
    </message>
    <message>
        <source>%d cartes attendent les jours suivants (40 anciennes + 10 nouvelles par jour au plus).</source>
        <translation>มี %d การ์ดรออยู่ในวันถัดๆ ไป (สูงสุดวันละ 40 ใบเก่า + 10 ใบใหม่)</translation>
    </message>
    <message>
        <source>contexte caché : clic sur la carte</source>
        <translation>บริบทถูกซ่อน: คลิกที่การ์ด</translation>
    </message>
    <message>
        <source>Tri éclair</source>
        <translation>คัดแยกด่วน</translation>
    </message>
    <message>
        <source>%d triés · %d restants</source>
        <translation>คัดแล้ว %d · เหลือ %d</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>Je connais</source>
        <translation>รู้แล้ว</translation>
    </message>
    <message>
        <source>À apprendre</source>
        <translation>ต้องเรียน</translation>
    </message>
    <message>
        <source>Pas utile</source>
        <translation>ไม่มีประโยชน์</translation>
    </message>
    <message>
        <source>« À apprendre » : le mot passe en tête des nouvelles cartes (10 par jour). « Je connais » : il ne revient que dans un an.</source>
        <translation>“ต้องเรียน”: คำนี้จะขึ้นไปอยู่หน้าสุดของการ์ดใหม่ (วันละ 10 ใบ) “รู้แล้ว”: คำนี้จะกลับมาอีกทีในอีก 1 ปี</translation>
    </message>
    <message>
        <source>Tous les nouveaux mots sont triés.</source>
        <translation>คัดแยกคำใหม่ครบแล้ว</translation>
    </message>
    <message>
        <source>Revenir à Ruzera</source>
        <translation>กลับไปที่ทบทวน</translation>
    </message>
    <message>
        <source>forme du dictionnaire</source>
        <translation>รูปในพจนานุกรม</translation>
    </message>
    <message>
        <source>Si c'est de l'argent (£)</source>
        <translation>ถ้าเป็นเงิน (£)</translation>
    </message>
    <message>
        <source>Orlyn est prête.</source>
        <translation>Orlyn พร้อมแล้ว</translation>
    </message>
    <message>
        <source>Survole un mot, n'importe où : la orlyn s'ouvre.</source>
        <translation>วางเมาส์เหนือคำไหนก็ได้ บับเบิลจะเปิดขึ้น</translation>
    </message>
    <message>
        <source>allume ou éteint Orlyn</source>
        <translation>เปิดหรือปิด Orlyn</translation>
    </message>
    <message>
        <source>Le reste se découvre en lisant. Orlyn te proposera le guide de temps en temps.</source>
        <translation>ที่เหลือค่อยๆ รู้เองระหว่างอ่าน Orlyn จะแนะนำคู่มือให้เป็นครั้งคราว</translation>
    </message>
    <message>
        <source>Voir le guide</source>
        <translation>ดูคู่มือ</translation>
    </message>
    <message>
        <source>Fermer la orlyn (sauf orlyn épinglée). Le clic ne touche pas ce qui est dessous.</source>
        <translation>ปิดบับเบิล (ยกเว้นบับเบิลที่ปักหมุด) การคลิกจะไม่ไปโดนสิ่งที่อยู่ข้างใต้</translation>
    </message>
    <message>
        <source>Clic droit</source>
        <translation>คลิกขวา</translation>
    </message>
    <message>
        <source>Garder le mot (★) : clic droit sur la orlyn, ou tap à deux doigts sur le pavé</source>
        <translation>เก็บคำ (★): คลิกขวาบนบับเบิล หรือแตะสองนิ้วบนแทร็คแพด</translation>
    </message>
    <message>
        <source>Phrase à trou</source>
        <translation>ประโยคเติมคำ</translation>
    </message>
    <message>
        <source>Montrer la phrase où tu as trouvé le mot, avec un trou à la place du caractère</source>
        <translation>แสดงประโยคที่คุณเจอคำนี้ โดยเว้นช่องว่างไว้แทนตัวอักษร</translation>
    </message>
    <message>
        <source>Je note moi-même</source>
        <translation>ฉันให้คะแนนเอง</translation>
    </message>
    <message>
        <source>Décoché : Orlyn note à ta place (juste = Bien, faux = À revoir) et tu passes au suivant d'une touche.</source>
        <translation>ถ้าไม่เลือก: Orlyn ให้คะแนนแทนคุณ (ถูก = ดี, ผิด = อีกครั้ง) แล้วไปต่อได้ด้วยปุ่มเดียว</translation>
    </message>
    <message>
        <source>Je ne sais pas du tout</source>
        <translation>ไม่รู้เลย</translation>
    </message>
    <message>
        <source>Pas grave, la voilà :</source>
        <translation>ไม่เป็นไร นี่ไง:</translation>
    </message>
    <message>
        <source>Noté :</source>
        <translation>ให้คะแนน:</translation>
    </message>
    <message>
        <source>Voir %d de plus</source>
        <translation>ดูเพิ่มอีก %d</translation>
    </message>
    <message>
        <source>Ouvrir le tableau de mes mots…</source>
        <translation>เปิดตารางคำของฉัน…</translation>
    </message>
    <message>
        <source>30 lignes à la fois, tri par colonne, fiche d'un mot en cliquant dessus.</source>
        <translation>ทีละ 30 แถว เรียงตามคอลัมน์ได้ คลิกที่คำเพื่อดูข้อมูล</translation>
    </message>
    <message>
        <source>Les 10 derniers mots gardés</source>
        <translation>10 คำล่าสุดที่เก็บไว้</translation>
    </message>
    <message>
        <source>Sans catégorie</source>
        <translation>ไม่มีหมวดหมู่</translation>
    </message>
    <message>
        <source>Source inconnue</source>
        <translation>ไม่ทราบแหล่งที่มา</translation>
    </message>
    <message>
        <source>Récents</source>
        <translation>ล่าสุด</translation>
    </message>
    <message>
        <source>Par #</source>
        <translation>ตาม #</translation>
    </message>
    <message>
        <source>Par source</source>
        <translation>ตามแหล่งที่มา</translation>
    </message>
    <message>
        <source>Orlyn éteinte</source>
        <translation>ปิด Orlyn อยู่</translation>
    </message>
    <message>
        <source>(⌥X allume ou éteint)</source>
        <translation>(⌥X เปิดหรือปิด)</translation>
    </message>
    <message>
        <source>Lire</source>
        <translation>อ่าน</translation>
    </message>
    <message>
        <source>Garder le mot affiché</source>
        <translation>เก็บคำที่แสดงอยู่</translation>
    </message>
    <message>
        <source>Garder le texte surligné</source>
        <translation>เก็บข้อความที่ไฮไลต์</translation>
    </message>
    <message>
        <source>Garder le texte surligné (avec une catégorie)</source>
        <translation>เก็บข้อความที่ไฮไลต์ (พร้อมหมวดหมู่)</translation>
    </message>
    <message>
        <source>Ruzera…</source>
        <translation>ทบทวน…</translation>
    </message>
    <message>
        <source>à relire</source>
        <translation>ต้องทบทวน</translation>
    </message>
    <message>
        <source>Mes surlignés…</source>
        <translation>ข้อความที่ไฮไลต์ของฉัน…</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>ความช่วยเหลือ</translation>
    </message>
    <message>
        <source>Surlignés</source>
        <translation>ข้อความที่ไฮไลต์</translation>
    </message>
    <message>
        <source>surlignés</source>
        <translation>ข้อความที่ไฮไลต์</translation>
    </message>
    <message>
        <source>Aucun surligné ici.</source>
        <translation>ไม่มีข้อความที่ไฮไลต์ที่นี่</translation>
    </message>
    <message>
        <source>Garder ce surlignage</source>
        <translation>เก็บข้อความที่ไฮไลต์นี้</translation>
    </message>
    <message>
        <source>Surligne d'abord un texte, puis ⌥D</source>
        <translation>ไฮไลต์ข้อความก่อน แล้วกด ⌥D</translation>
    </message>
    <message>
        <source>Tes textes surlignés et gardés avec ⌥D (surligne un texte dans n'importe quelle app, puis ⌥D).</source>
        <translation>ข้อความที่คุณไฮไลต์และเก็บไว้ด้วย ⌥D (ไฮไลต์ข้อความในแอปไหนก็ได้ แล้วกด ⌥D)</translation>
    </message>
    <message>
        <source>⌥D garde un texte surligné (Réglages → 📌 Surlignés).</source>
        <translation>⌥D เก็บข้อความที่ไฮไลต์ (การตั้งค่า → 📌 ข้อความที่ไฮไลต์)</translation>
    </message>
    <message>
        <source>Ouvrir dans Mes mots…</source>
        <translation>เปิดในคำของฉัน…</translation>
    </message>
    <message>
        <source>C'est la bonne traduction : la mettre en premier et garder le mot (c'est celle de Ruzera)</source>
        <translation>นี่คือคำแปลที่ถูก: ย้ายขึ้นเป็นอันดับแรกและเก็บคำไว้ (เป็นคำแปลที่ใช้ในทบทวน)</translation>
    </message>
    <message>
        <source>Traduction secondaire : la mettre en premier et garder le mot</source>
        <translation>คำแปลรอง: ย้ายขึ้นเป็นอันดับแรกและเก็บคำไว้</translation>
    </message>
    <message>
        <source>Pour avoir une clé Claude :
1. Crée un compte sur la console d'Anthropic.
2. Ajoute du crédit (Billing).
3. Crée une clé (API Keys → Create Key).
4. Copie la clé et colle-la ici.</source>
        <translation>วิธีรับคีย์ Claude:
1. สร้างบัญชีบนคอนโซลของ Anthropic
2. เติมเครดิต (Billing)
3. สร้างคีย์ (API Keys → Create Key)
4. คัดลอกคีย์แล้ววางที่นี่</translation>
    </message>
    <message>
        <source>Ouvrir la console d'Anthropic</source>
        <translation>เปิดคอนโซลของ Anthropic</translation>
    </message>
    <message>
        <source>Pour avoir une clé ChatGPT :
1. Crée un compte sur la plateforme d'OpenAI.
2. Ajoute du crédit (Billing).
3. Crée une clé (API keys → Create new secret key).
4. Copie la clé et colle-la ici.</source>
        <translation>วิธีรับคีย์ ChatGPT:
1. สร้างบัญชีบนแพลตฟอร์มของ OpenAI
2. เติมเครดิต (Billing)
3. สร้างคีย์ (API keys → Create new secret key)
4. คัดลอกคีย์แล้ววางที่นี่</translation>
    </message>
    <message>
        <source>Ouvrir la plateforme d'OpenAI</source>
        <translation>เปิดแพลตฟอร์มของ OpenAI</translation>
    </message>
    <message>
        <source>Pour avoir une clé DeepSeek :
1. Crée un compte sur la plateforme de DeepSeek.
2. Ajoute du crédit (Top up).
3. Crée une clé (API keys → Create new API key).
4. Copie la clé et colle-la ici.</source>
        <translation>วิธีรับคีย์ DeepSeek:
1. สร้างบัญชีบนแพลตฟอร์มของ DeepSeek
2. เติมเครดิต (Top up)
3. สร้างคีย์ (API keys → Create new API key)
4. คัดลอกคีย์แล้ววางที่นี่</translation>
    </message>
    <message>
        <source>Ouvrir la plateforme de DeepSeek</source>
        <translation>เปิดแพลตฟอร์มของ DeepSeek</translation>
    </message>
    <message>
        <source>Un fichier de données est illisible et n'a pas pu être mis de côté ; il ne sera pas modifié :</source>
        <translation>ไฟล์ข้อมูลอ่านไม่ได้และย้ายออกไม่ได้ จะไม่มีการแก้ไขไฟล์นี้:</translation>
    </message>
    <message>
        <source>Les mots gardés ne peuvent pas être enregistrés ; ils restent en mémoire et seront enregistrés dès que possible :</source>
        <translation>บันทึกคำที่เก็บไว้ไม่ได้ คำเหล่านั้นยังอยู่ในหน่วยความจำและจะบันทึกทันทีที่ทำได้:</translation>
    </message>
    <message>
        <source>Le journal des mots ne peut pas être enregistré ; il reste en mémoire et sera enregistré dès que possible :</source>
        <translation>บันทึกประวัติคำไม่ได้ ข้อมูลยังอยู่ในหน่วยความจำและจะบันทึกทันทีที่ทำได้:</translation>
    </message>
    <message>
        <source>Non enregistré : gardé jusqu'à la fermeture seulement</source>
        <translation>ยังไม่ได้บันทึก: เก็บไว้จนกว่าจะปิดโปรแกรมเท่านั้น</translation>
    </message>
    <message>
        <source>Définition non enregistrée : gardée jusqu'à la fermeture seulement</source>
        <translation>ยังไม่ได้บันทึกคำนิยาม: เก็บไว้จนกว่าจะปิดโปรแกรมเท่านั้น</translation>
    </message>
    <message>
        <source>Les réglages ne peuvent pas être enregistrés ; ils restent en mémoire et seront enregistrés dès que possible :</source>
        <translation>บันทึกการตั้งค่าไม่ได้ ข้อมูลยังอยู่ในหน่วยความจำและจะบันทึกทันทีที่ทำได้:</translation>
    </message>
    <message>
        <source>IA Orlyn</source>
        <translation>Orlyn AI</translation>
    </message>
    <message>
        <source>Modèle local, hors ligne</source>
        <translation>โมเดลในเครื่อง แบบออฟไลน์</translation>
    </message>
    <message>
        <source>Le modèle local n'est pas disponible sur cet ordinateur : choisis Claude ou DeepSeek dans Réglages → IA.</source>
        <translation>โมเดลในเครื่องใช้ไม่ได้บนคอมพิวเตอร์เครื่องนี้ เลือก Claude หรือ DeepSeek ใน การตั้งค่า → AI</translation>
    </message>
    <message>
        <source>Seulement avec Alt maintenue (le clic du milieu reste libre pour les liens)</source>
        <translation>เฉพาะเมื่อกด Alt ค้างไว้ (คลิกกลางยังใช้กับลิงก์ได้ตามปกติ)</translation>
    </message>
    <message>
        <source>Sous Linux, le clic du milieu colle la sélection et ouvre les liens dans un nouvel onglet : par défaut, le bouton n'agit donc qu'avec Alt maintenue.</source>
        <translation>บน Linux คลิกกลางใช้วางข้อความที่เลือกและเปิดลิงก์ในแท็บใหม่ ดังนั้นโดยค่าเริ่มต้นปุ่มจะทำงานเฉพาะเมื่อกด Alt ค้างไว้</translation>
    </message>
    <message>
        <source>%d mot(s) retiré(s)</source>
        <translation>ลบออกแล้ว %d คำ</translation>
    </message>
    <message>
        <source>La révision par cartes arrive bientôt.</source>
        <translation>การทบทวนด้วยการ์ดจะมาเร็ว ๆ นี้</translation>
    </message>
    <message>
        <source>Trier les nouveaux mots : 1 je connais · 2 à apprendre · 3 pas utile</source>
        <translation>คัดแยกคำใหม่: 1 รู้แล้ว · 2 ต้องเรียน · 3 ไม่มีประโยชน์</translation>
    </message>
    <message>
        <source>Passage supprimé</source>
        <translation>ลบข้อความแล้ว</translation>
    </message>
    <message>
        <source>Dernière fois</source>
        <translation>ครั้งล่าสุด</translation>
    </message>
    <message>
        <source>Export impossible :</source>
        <translation>ส่งออกไม่ได้:</translation>
    </message>
    <message>
        <source>Sons : espeak-ng (GPL)</source>
        <translation>เสียง: espeak-ng (GPL)</translation>
    </message>
    <message>
        <source>3 exemples s'affichent, puis « + d'exemples ». Les traductions absentes du corpus sont faites par le serveur de traduction local.</source>
        <translation>แสดงตัวอย่าง 3 ประโยค แล้วตามด้วย “+ ตัวอย่างเพิ่ม” คำแปลที่ไม่มีในคลังข้อความจะแปลโดยเซิร์ฟเวอร์แปลภาษาในเครื่อง</translation>
    </message>
    <message>
        <source>Afficher Orlyn dans la barre des tâches</source>
        <translation>แสดง Orlyn ในแถบงาน</translation>
    </message>
    <message>
        <source>Aider Orlyn à s'améliorer ?</source>
        <translation>ช่วยให้ Orlyn ดีขึ้นไหม?</translation>
    </message>
    <message>
        <source>Alt maintenue 0,6 s, orlyn ouverte : garder le mot (★)</source>
        <translation>กด Alt ค้างไว้ 0.6 วินาทีขณะบับเบิลเปิดอยู่: เก็บคำ (★)</translation>
    </message>
    <message>
        <source>Automatique (celle du système)</source>
        <translation>อัตโนมัติ (ตามระบบ)</translation>
    </message>
    <message>
        <source>Automatique (icône du programme)</source>
        <translation>อัตโนมัติ (ไอคอนของโปรแกรม)</translation>
    </message>
    <message>
        <source>Automatique (langue du système)</source>
        <translation>อัตโนมัติ (ภาษาของระบบ)</translation>
    </message>
    <message>
        <source>Dictionnaires du bureau (français, anglais)</source>
        <translation>พจนานุกรมของเดสก์ท็อป (ฝรั่งเศส อังกฤษ)</translation>
    </message>
    <message>
        <source>Définitions : installe un dictionnaire dictd de cette langue (paquets dict-freedict-…) ; Orlyn le trouve tout seul. Traductions : installe la langue sur le serveur de traduction local.</source>
        <translation>คำนิยาม: ติดตั้งพจนานุกรม dictd ของภาษานี้ (แพ็กเกจ dict-freedict-…) แล้ว Orlyn จะหาเจอเอง คำแปล: ติดตั้งภาษานี้บนเซิร์ฟเวอร์แปลภาษาในเครื่อง</translation>
    </message>
    <message>
        <source>Fermer la orlyn : Alt seul, un appui bref</source>
        <translation>ปิดบับเบิล: กด Alt อย่างเดียวสั้น ๆ</translation>
    </message>
    <message>
        <source>Garder le mot (★) : Alt et Super ensemble, sans autre touche</source>
        <translation>เก็บคำ (★): กด Alt กับ Super พร้อมกัน ไม่กดปุ่มอื่น</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source>Anglais : installe dict-wn ou dict-gcide, Orlyn le trouve tout seul. Français : Debian n'a pas de dictionnaire dictd du français seul ; installe dict-freedict-fra-eng et choisis-le dans la page Français.</source>
        <translation>ภาษาอังกฤษ: ติดตั้ง dict-wn หรือ dict-gcide แล้ว Orlyn จะหาเจอเอง ภาษาฝรั่งเศส: Debian ไม่มีพจนานุกรม dictd ภาษาฝรั่งเศสล้วน ติดตั้ง dict-freedict-fra-eng แล้วเลือกในหน้าภาษาฝรั่งเศส</translation>
    </message>
    <message>
        <source>La mise à jour montre le dossier de la nouvelle version : lance son installateur, puis relance Orlyn.</source>
        <translation>การอัปเดตจะเปิดโฟลเดอร์ของเวอร์ชันใหม่: เรียกตัวติดตั้งของมัน แล้วเปิด Orlyn ใหม่</translation>
    </message>
    <message>
        <source>La orlyn apparaît avec le sens, la prononciation et des exemples. L'icône Orlyn de la zone de notification : un clic = les Réglages ; ⌥X allume ou éteint Orlyn.</source>
        <translation>บับเบิลจะแสดงความหมาย การออกเสียง และตัวอย่าง ไอคอน Orlyn ในพื้นที่แจ้งเตือน: คลิก = การตั้งค่า; ⌥X เปิดหรือปิด Orlyn</translation>
    </message>
    <message>
        <source>Le bureau le demande une seule fois : allume l'accessibilité (Paramètres → Accessibilité, ou la commande gsettings set org.gnome.desktop.interface toolkit-accessibility true).</source>
        <translation>เดสก์ท็อปจะถามเพียงครั้งเดียว: เปิดการช่วยการเข้าถึง (การตั้งค่า → การช่วยการเข้าถึง หรือคำสั่ง gsettings set org.gnome.desktop.interface toolkit-accessibility true)</translation>
    </message>
    <message>
        <source>Lecture de l'écran : impossible dans cette session (zones d'écran, sous-titres) : elle demande une session X11.</source>
        <translation>การอ่านหน้าจอ: ทำไม่ได้ในเซสชันนี้ (พื้นที่หน้าจอ คำบรรยาย): ต้องใช้เซสชัน X11</translation>
    </message>
    <message>
        <source>Les fenêtres et la zone de notification changent tout de suite ; le menu des applications garde l'icône installée.</source>
        <translation>หน้าต่างและพื้นที่แจ้งเตือนเปลี่ยนทันที ส่วนเมนูแอปพลิเคชันยังใช้ไอคอนที่ติดตั้งไว้</translation>
    </message>
    <message>
        <source>Maj</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Non merci</source>
        <translation>ไม่ล่ะ ขอบคุณ</translation>
    </message>
    <message>
        <source>Oui, j'aide</source>
        <translation>ได้ ฉันช่วย</translation>
    </message>
    <message>
        <source>Ouvrir Orlyn automatiquement à l'ouverture de session</source>
        <translation>เปิด Orlyn อัตโนมัติเมื่อเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Pense à installer le thaï sur le serveur de traduction local.</source>
        <translation>อย่าลืมติดตั้งภาษาไทยบนเซิร์ฟเวอร์แปลภาษาในเครื่อง</translation>
    </message>
    <message>
        <source>Pour mettre à jour : installe le nouveau paquet, ou dépose la nouvelle version dans le dossier ~/Applications/Orlyn. Le numéro ci-dessus doit augmenter.</source>
        <translation>วิธีอัปเดต: ติดตั้งแพ็กเกจใหม่ หรือวางเวอร์ชันใหม่ไว้ในโฟลเดอร์ ~/Applications/Orlyn หมายเลขด้านบนควรเพิ่มขึ้น</translation>
    </message>
    <message>
        <source>Pour traduire les phrases et les définitions des autres langues : le serveur de traduction local, à l'adresse choisie dans les réglages.</source>
        <translation>สำหรับแปลประโยคและคำนิยามของภาษาอื่น: เซิร์ฟเวอร์แปลภาษาในเครื่อง ตามที่อยู่ที่เลือกไว้ในการตั้งค่า</translation>
    </message>
    <message>
        <source>Quand Orlyn est quittée, ⌥X ne marche plus (l'app n'est plus là pour l'entendre). Pour la rouvrir d'un raccourci : dans les réglages du clavier de ton bureau, lie la commande « orlyn » à une touche.</source>
        <translation>เมื่อปิด Orlyn แล้ว ⌥X จะใช้ไม่ได้ (ไม่มีแอปคอยรับฟัง) ถ้าอยากเปิดใหม่ด้วยปุ่มลัด: ในการตั้งค่าแป้นพิมพ์ของเดสก์ท็อป ให้ผูกคำสั่ง “orlyn” กับปุ่ม</translation>
    </message>
    <message>
        <source>Ton message</source>
        <translation>ข้อความของคุณ</translation>
    </message>
    <message>
        <source>Traductions hors ligne avec le serveur de traduction local (LibreTranslate). Ajoute ses langues une fois ; la vérification ci-dessous dit ce qu'il sait faire.</source>
        <translation>แปลแบบออฟไลน์ด้วยเซิร์ฟเวอร์แปลภาษาในเครื่อง (LibreTranslate) เพิ่มภาษาของมันครั้งเดียว การตรวจด้านล่างจะบอกว่ามันทำอะไรได้บ้าง</translation>
    </message>
    <message>
        <source>Tu peux changer d'avis dans Réglages → Compte.</source>
        <translation>คุณเปลี่ยนใจได้ที่ การตั้งค่า → บัญชี</translation>
    </message>
    <message>
        <source>Une fois par semaine, Orlyn envoie des chiffres anonymes : version, langues, outils utilisés, lectures d'écran ratées. Jamais un mot ni une phrase que tu lis.</source>
        <translation>สัปดาห์ละครั้ง Orlyn จะส่งตัวเลขแบบไม่ระบุตัวตน: เวอร์ชัน ภาษา เครื่องมือที่ใช้ การอ่านหน้าจอที่ล้มเหลว ไม่เคยส่งคำหรือประโยคที่คุณอ่าน</translation>
    </message>
    <message>
        <source>Une question, une idée ? Écris-nous : on répond en moins de 24 heures.</source>
        <translation>มีคำถามหรือไอเดีย? เขียนถึงเรา: เราตอบภายใน 24 ชั่วโมง</translation>
    </message>
    <message>
        <source>Voix plus naturelle : installe une voix de speech-dispatcher pour le chinois (par exemple RHVoice ou espeak-ng avec mbrola). Orlyn la prend toute seule.</source>
        <translation>เสียงที่เป็นธรรมชาติกว่า: ติดตั้งเสียงของ speech-dispatcher สำหรับภาษาจีน (เช่น RHVoice หรือ espeak-ng กับ mbrola) แล้ว Orlyn จะใช้เอง</translation>
    </message>
    <message>
        <source>Zoom de l'écran : garder la orlyn à sa taille normale</source>
        <translation>การซูมหน้าจอ: ให้บับเบิลมีขนาดปกติ</translation>
    </message>
    <message>
        <source>corriger les bugs plus vite</source>
        <translation>แก้บั๊กได้เร็วขึ้น</translation>
    </message>
    <message>
        <source>dans la zone de notification : un clic = les Réglages, clic droit = le menu.</source>
        <translation>ในพื้นที่แจ้งเตือน: คลิก = การตั้งค่า คลิกขวา = เมนู</translation>
    </message>
    <message>
        <source>mieux trier ton vocabulaire et mieux compter tes mots</source>
        <translation>จัดคำศัพท์และนับคำของคุณได้ดีขึ้น</translation>
    </message>
    <message>
        <source>rendre la lecture d'écran (OCR) plus juste</source>
        <translation>ทำให้การอ่านหน้าจอ (OCR) แม่นยำขึ้น</translation>
    </message>
    <message>
        <source>Taux du %@</source>
        <translation>อัตราแลกเปลี่ยนวันที่ %@</translation>
    </message>
    <message>
        <source>Agrandir la carte</source>
        <translation>ขยายแผนที่</translation>
    </message>
    <message>
        <source>Réduire la carte</source>
        <translation>ย่อแผนที่</translation>
    </message>
    <message>
        <source>Aucun mot à exporter dans ces langues.</source>
        <translation>ไม่มีคำให้ส่งออกในภาษาเหล่านี้</translation>
    </message>
    <message>
        <source>Fichiers écrits :</source>
        <translation>ไฟล์ที่เขียนแล้ว:</translation>
    </message>
    <message>
        <source>Non :</source>
        <translation>ไม่ใช่:</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message>
        <source>Voir les %d nouveaux mots</source>
        <translation>ดูคำใหม่ %d คำ</translation>
    </message>
    <message>
        <source>Il faut 4 mots gardés (☆) de la même langue et de la même longueur pour s'entraîner au sens : il en manque encore %d.</source>
        <translation>ต้องมีคำที่เก็บไว้ (☆) 4 คำในภาษาเดียวกันและยาวเท่ากันจึงจะฝึกความหมายได้: ยังขาดอีก %d คำ</translation>
    </message>
    <message>
        <source>Tes mots gardés n'ont pas encore de sens à demander : garde-les avec leur traduction, ou choisis « Tous mes mots ».</source>
        <translation>คำที่เก็บไว้ยังไม่มีความหมายให้ถาม: เก็บคำพร้อมคำแปล หรือเลือก “คำของฉันทั้งหมด”</translation>
    </message>
    <message>
        <source>Configuration à distance (version minimale, fonctions en pause, message)</source>
        <translation>การตั้งค่าระยะไกล (เวอร์ชันขั้นต่ำ ฟีเจอร์ที่หยุดชั่วคราว ข้อความ)</translation>
    </message>
    <message>
        <source>Hors ligne (serveur de traduction local)</source>
        <translation>ออฟไลน์ (เซิร์ฟเวอร์แปลภาษาในเครื่อง)</translation>
    </message>
    <message>
        <source>Le serveur de traduction local ne traduit pas vers toutes ces langues.</source>
        <translation>เซิร์ฟเวอร์แปลภาษาในเครื่องแปลเป็นภาษาเหล่านี้ได้ไม่ครบทุกภาษา</translation>
    </message>
    <message>
        <source>Exemples : WordNet (Princeton)</source>
        <translation>ตัวอย่าง: WordNet (Princeton)</translation>
    </message>
    <message>
        <source>Recherche du lieu…</source>
        <translation>กำลังค้นหาสถานที่…</translation>
    </message>
    <message>
        <source>Dictionnaire chinois introuvable ou illisible : la lecture du chinois est désactivée.</source>
        <translation>ไม่พบพจนานุกรมภาษาจีนหรืออ่านไม่ได้: ปิดการอ่านภาษาจีนแล้ว</translation>
    </message>
    <message>
        <source>Formes</source>
        <translation>รูปคำ</translation>
    </message>
    <message>
        <source>Présent parfait</source>
        <translation>ปัจจุบันสมบูรณ์</translation>
    </message>
    <message>
        <source>infinitif : %@</source>
        <translation>กริยารูปเดิม: %@</translation>
    </message>
    <message>
        <source>prétérit : %@</source>
        <translation>อดีตกาล: %@</translation>
    </message>
    <message>
        <source>participe passé : %@</source>
        <translation>กริยาช่องที่ 3: %@</translation>
    </message>
    <message>
        <source>forme en -ing : %@</source>
        <translation>รูป -ing: %@</translation>
    </message>
    <message>
        <source>3e personne : %@</source>
        <translation>บุรุษที่ 3: %@</translation>
    </message>
    <message>
        <source>%d mot à relire aujourd'hui — menu Orlyn → Mes mots → Ruzera</source>
        <translation>วันนี้ต้องทบทวน %d คำ — เมนู Orlyn → คำของฉัน → ทบทวน</translation>
    </message>
    <message>
        <source>COD</source>
        <translation>กรรมตรง</translation>
    </message>
    <message>
        <source>COI</source>
        <translation>กรรมรอง</translation>
    </message>
    <message>
        <source>adverbial</source>
        <translation>ทำหน้าที่กริยาวิเศษณ์</translation>
    </message>
    <message>
        <source>complément</source>
        <translation>กรรม</translation>
    </message>
    <message>
        <source>contracté</source>
        <translation>แบบรวมคำ</translation>
    </message>
    <message>
        <source>coordination</source>
        <translation>เชื่อมความเท่ากัน</translation>
    </message>
    <message>
        <source>défini</source>
        <translation>ชี้เฉพาะ</translation>
    </message>
    <message>
        <source>démonstratif</source>
        <translation>บ่งชี้</translation>
    </message>
    <message>
        <source>féminin pluriel</source>
        <translation>เพศหญิง พหูพจน์</translation>
    </message>
    <message>
        <source>féminin</source>
        <translation>เพศหญิง</translation>
    </message>
    <message>
        <source>indéfini pluriel</source>
        <translation>ไม่ชี้เฉพาะ พหูพจน์</translation>
    </message>
    <message>
        <source>indéfini</source>
        <translation>ไม่ชี้เฉพาะ</translation>
    </message>
    <message>
        <source>interrogatif</source>
        <translation>คำถาม</translation>
    </message>
    <message>
        <source>masculin pluriel</source>
        <translation>เพศชาย พหูพจน์</translation>
    </message>
    <message>
        <source>masculin</source>
        <translation>เพศชาย</translation>
    </message>
    <message>
        <source>négation</source>
        <translation>ปฏิเสธ</translation>
    </message>
    <message>
        <source>personnel sujet</source>
        <translation>ประธาน</translation>
    </message>
    <message>
        <source>personnel</source>
        <translation>บุรุษ</translation>
    </message>
    <message>
        <source>pluriel</source>
        <translation>พหูพจน์</translation>
    </message>
    <message>
        <source>possessif</source>
        <translation>แสดงความเป็นเจ้าของ</translation>
    </message>
    <message>
        <source>relatif</source>
        <translation>สัมพันธ์</translation>
    </message>
    <message>
        <source>réfléchi</source>
        <translation>สะท้อนกลับ</translation>
    </message>
    <message>
        <source>salutation / politesse</source>
        <translation>คำทักทาย / ความสุภาพ</translation>
    </message>
    <message>
        <source>subordination</source>
        <translation>เชื่อมอนุประโยค</translation>
    </message>
    <message>
        <source>tonique</source>
        <translation>เน้นเสียง</translation>
    </message>
    <message>
        <source>masculin ou féminin</source>
        <translation>เพศชายหรือเพศหญิง</translation>
    </message>
    <message>
        <source>présent 3e p.</source>
        <translation>บุรุษที่ 3</translation>
    </message>
    <message>
        <source>polonais</source>
        <translation>โปแลนด์</translation>
    </message>
    <message>
        <source>mots-vus</source>
        <translation>คำที่เห็นแล้ว</translation>
    </message>
    <message>
        <source>n'est pas gardé : aucun dictionnaire ne le connaît (ni sens, ni traduction, ni lecture)</source>
        <translation>ไม่ได้บันทึก: ไม่มีพจนานุกรมใดรู้จักคำนี้ (ไม่มีความหมาย คำแปล หรือคำอ่าน)</translation>
    </message>
    <message>
        <source>%d mot t'attend aujourd'hui</source>
        <translation>วันนี้มี %d คำรออยู่</translation>
    </message>
</context>
</TS>
