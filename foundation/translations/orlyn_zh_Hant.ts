<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="fr_FR">
<context>
    <name>EditMenu</name>
    <message>
        <source>Annuler</source>
        <translation>復原</translation>
    </message>
</context>
<context>
    <name>Orlyn</name>
    <message>
        <source>Le démarrage automatique n'a pas pu être changé : le dossier ~/.config/autostart n'est pas modifiable.</source>
        <translation>無法變更開機自動啟動：資料夾 ~/.config/autostart 無法寫入。</translation>
    </message>
    <message>
        <source>La clé n'a pas pu être enregistrée : l'ancienne est gardée.</source>
        <translation>金鑰未能儲存：已保留原來的金鑰。</translation>
    </message>
    <message>
        <source>Ce qui est envoyé à l'IA : le mot et sa phrase quand tu ouvres un onglet (C'est quoi ?, Grammaire…) ; la phrase ou le paragraphe que tu analyses dans le panneau de phrase et les cartes de révision ; tes mots gardés, pour les classer par thèmes de vocabulaire, peu après que tu les gardes. Tes clés restent dans le trousseau du bureau.</source>
        <translation>傳送給 AI 的內容：開啟分頁（這是什麼？、文法…）時的單字及其句子；在句子面板和複習卡片中分析的句子或段落；你收藏的單字（收藏後不久，用於歸入詞彙主題）。你的金鑰保存在桌面的鑰匙圈中。</translation>
    </message>
    <message>
        <source>Gratuit, hors ligne, rien ne quitte ton ordinateur : un serveur de modèles sur cet ordinateur qui parle l'interface d'OpenAI, à l'adresse 127.0.0.1:11434.</source>
        <translation>免費、離線，任何內容都不會離開你的電腦：本機上使用 OpenAI 介面的模型伺服器，位址為 127.0.0.1:11434。</translation>
    </message>
    <message>
        <source>Aucun serveur de modèles ne répond à l'adresse 127.0.0.1:11434.</source>
        <translation>位址 127.0.0.1:11434 上沒有模型伺服器回應。</translation>
    </message>
    <message>
        <source>Crée une clé sur le site du service (un peu de crédit suffit), puis colle-la ici.</source>
        <translation>在該服務的網站上建立金鑰（少量餘額即可），然後貼到這裡。</translation>
    </message>
    <message>
        <source>Ouvrir la page des clés</source>
        <translation>開啟金鑰頁面</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>帳戶</translation>
    </message>
    <message>
        <source>dans 1 an</source>
        <translation>1 年後</translation>
    </message>
    <message>
        <source>puis une fois par an (acquis)</source>
        <translation>之後每年一次（已掌握）</translation>
    </message>
    <message>
        <source>jours</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Prochaine révision : %@</source>
        <translation>下次複習：%@</translation>
    </message>
    <message>
        <source>Une fois par an pour vérifier · prochaine : %@</source>
        <translation>每年確認一次 · 下次：%@</translation>
    </message>
    <message>
        <source>Niveau %d sur %d</source>
        <translation>第 %d 級（共 %d 級）</translation>
    </message>
    <message>
        <source>Nouveau : pas encore relu</source>
        <translation>新字：還沒複習過</translation>
    </message>
    <message>
        <source>à relire maintenant</source>
        <translation>現在該複習</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Tu as déjà envoyé beaucoup de messages aujourd'hui : réessaie demain.</source>
        <translation>你今天已經傳了很多訊息，明天再試吧。</translation>
    </message>
    <message>
        <source>Pas envoyé : vérifie ta connexion à Internet.</source>
        <translation>沒有送出：請檢查網路連線。</translation>
    </message>
    <message>
        <source>Envoyé, merci ! On lit tout.</source>
        <translation>已送出，謝謝！每一則我們都會看。</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Envoi…</source>
        <translation>傳送中…</translation>
    </message>
    <message>
        <source>Préparer un e-mail à la place</source>
        <translation>改用電子郵件</translation>
    </message>
    <message>
        <source>Peut contenir du texte lu à l'écran.</source>
        <translation>可能包含從螢幕讀取的文字。</translation>
    </message>
    <message>
        <source>Jusqu'à 3 images. Tu peux aussi les glisser ici.</source>
        <translation>最多 3 張圖片。也可以直接拖到這裡。</translation>
    </message>
    <message>
        <source>Choisir une image…</source>
        <translation>選擇圖片…</translation>
    </message>
    <message>
        <source>Capturer une zone</source>
        <translation>擷取螢幕區域</translation>
    </message>
    <message>
        <source>Envoyer une idée ou un problème…</source>
        <translation>回報想法或問題…</translation>
    </message>
    <message>
        <source>Dis-nous ce qui ne marche pas ou ce qui pourrait être mieux. Une phrase suffit ; une capture aide beaucoup.</source>
        <translation>告訴我們哪裡有問題，或哪裡可以更好。一句話就夠了；附上截圖會很有幫助。</translation>
    </message>
    <message>
        <source>Une idée, un problème ?</source>
        <translation>有想法或遇到問題？</translation>
    </message>
    <message>
        <source>Pour cette démo, il faut des mots chinois gardés (☆).</source>
        <translation>這個示範需要先收藏中文單字（☆）。</translation>
    </message>
    <message>
        <source>Aucun de tes mots chinois gardés ne peut encore être demandé dans cette démo.</source>
        <translation>你收藏的中文單字暫時還沒有能在這個示範裡提問的。</translation>
    </message>
    <message>
        <source>Quel mot entends-tu ?</source>
        <translation>你聽到的是哪個詞？</translation>
    </message>
    <message>
        <source>Démo · mots</source>
        <translation>示範 · 單字</translation>
    </message>
    <message>
        <source>Dictionnaire intégré : Wiktionnaire (polonais → anglais), hors ligne. Les lettres ą ć ę ł ń ó ś ź ż disent tout de suite que c'est du polonais.</source>
        <translation>內建辭典：維基詞典（波蘭文 → 英文），可離線使用。看到 ą ć ę ł ń ó ś ź ż 這些字母，馬上就知道是波蘭文。</translation>
    </message>
    <message>
        <source>Polonais</source>
        <translation>波蘭文</translation>
    </message>
    <message>
        <source>La phrase envoyée à l'IA. Si elle est coupée ou fausse, l'explication peut l'être aussi.</source>
        <translation>傳給 AI 的句子。如果句子被截斷或讀錯，解釋也可能跟著出錯。</translation>
    </message>
    <message>
        <source>Phrase lue :</source>
        <translation>讀到的句子：</translation>
    </message>
    <message>
        <source>Passage déjà gardé avec ⌥D. Clic : Mes surlignés.</source>
        <translation>這段已經用 ⌥D 收藏了。按一下：我的反白段落。</translation>
    </message>
    <message>
        <source>%@ est surchargé en ce moment. Réessaie dans une minute, ou choisis une autre IA dans Réglages → IA.</source>
        <translation>%@ 目前太忙了。一分鐘後再試，或到 設定 → AI 換一個 AI。</translation>
    </message>
    <message>
        <source>DeepSeek : ta clé · la moins chère (marche aussi en Chine)</source>
        <translation>DeepSeek：你的金鑰 · 最便宜（在中國也能用）</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI) : ta clé · plus chère</source>
        <translation>ChatGPT（OpenAI）：你的金鑰 · 較貴</translation>
    </message>
    <message>
        <source>Claude (Anthropic) : ta clé · la plus précise, plus chère</source>
        <translation>Claude（Anthropic）：你的金鑰 · 最精準，較貴</translation>
    </message>
    <message>
        <source>Deux doigts sur la orlyn : vers la droite = ★, vers la gauche = retirer le ★, vers le haut = fermer (orlyn tout en bas)</source>
        <translation>雙指放在氣泡上：往右滑 = ★，往左滑 = 取消 ★，往上滑 = 關閉（氣泡在最下方時）</translation>
    </message>
    <message>
        <source>Pas encore gardé</source>
        <translation>尚未收藏</translation>
    </message>
    <message>
        <source>Garder ce caractère dans Mes mots</source>
        <translation>把這個字收藏到「我的單字」</translation>
    </message>
    <message>
        <source>auj.</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>%d nouveaux · ☆ %d</source>
        <translation>%d 個新字 · ☆ %d</translation>
    </message>
    <message>
        <source>objectif ☆</source>
        <translation>☆ 目標</translation>
    </message>
    <message>
        <source>☆ gardés</source>
        <translation>已收藏 ☆</translation>
    </message>
    <message>
        <source>mots nouveaux</source>
        <translation>新單字</translation>
    </message>
    <message>
        <source>Ruzera quand même</source>
        <translation>還是要複習</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Tes mots ☆ reviennent au bon moment, dans leur phrase, pour rester en mémoire.</source>
        <translation>你收藏的 ☆ 單字會在適當的時候、連同原句一起出現，幫你牢牢記住。</translation>
    </message>
    <message>
        <source>Rien à relire aujourd'hui 🎉</source>
        <translation>今天沒有要複習的 🎉</translation>
    </message>
    <message>
        <source>%d mots t'attendent aujourd'hui</source>
        <translation>今天有 %d 個詞在等你</translation>
    </message>
    <message>
        <source>objectif du jour atteint !</source>
        <translation>今日目標達成！</translation>
    </message>
    <message>
        <source>objectif du jour</source>
        <translation>今日目標</translation>
    </message>
    <message>
        <source>Ordre des mots, natures, prépositions, temps : les bases de chaque langue, hors ligne.</source>
        <translation>詞序、詞性、介系詞、時態：每種語言的基礎，離線也能用。</translation>
    </message>
    <message>
        <source>Ma définition :</source>
        <translation>我的定義：</translation>
    </message>
    <message>
        <source>ta définition, en quelques mots</source>
        <translation>用幾個字寫下你的定義</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Ajouter ma définition</source>
        <translation>加入我的定義</translation>
    </message>
    <message>
        <source>Ma définition gardée</source>
        <translation>已儲存我的定義</translation>
    </message>
    <message>
        <source>Autorise Orlyn à lire l'écran.</source>
        <translation>允許 Orlyn 讀取螢幕。</translation>
    </message>
    <message>
        <source>Autoriser…</source>
        <translation>允許…</translation>
    </message>
    <message>
        <source>La carte reste jusqu'à l'autorisation.</source>
        <translation>授權之前，這張卡片會一直顯示。</translation>
    </message>
    <message>
        <source>Survole un mot, n'importe où : la orlyn s'ouvre. Essaie ici :</source>
        <translation>把滑鼠移到任何地方的單字上，氣泡就會出現。在這裡試試看：</translation>
    </message>
    <message>
        <source>Envie d'en voir plus ? Le guide : clic droit sur l'icône Orlyn → Aide → Guide et astuces</source>
        <translation>想知道更多？使用指南：在 Orlyn 圖示上按右鍵 → 說明 → 使用指南與小技巧</translation>
    </message>
    <message>
        <source>activée (clic : Réglages · clic droit : menu · ⌥X : éteindre)</source>
        <translation>已開啟（按一下：設定 · 按右鍵：選單 · ⌥X：關閉）</translation>
    </message>
    <message>
        <source>désactivée (clic : Réglages · clic droit : menu · ⌥X : allumer)</source>
        <translation>已關閉（按一下：設定 · 按右鍵：選單 · ⌥X：開啟）</translation>
    </message>
    <message>
        <source>Autorise Orlyn à lire l'écran (clic → Autoriser)</source>
        <translation>允許 Orlyn 讀取螢幕（按一下 → 允許）</translation>
    </message>
    <message>
        <source>Sans elle, Orlyn ne peut pas lire le texte sous la souris : rien ne s'ouvre au survol.</source>
        <translation>沒有這個權限，Orlyn 就無法讀取滑鼠下方的文字：滑鼠移過去時什麼都不會出現。</translation>
    </message>
    <message>
        <source>Le français</source>
        <translation>法文</translation>
    </message>
    <message>
        <source>L'anglais</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Réglages → Langues</source>
        <translation>設定 → 語言</translation>
    </message>
    <message>
        <source>Guide et astuces : clic droit sur l'icône Orlyn → Aide</source>
        <translation>使用指南與小技巧：在 Orlyn 圖示上按右鍵 → 說明</translation>
    </message>
    <message>
        <source>Nous écrire…</source>
        <translation>寫信給我們…</translation>
    </message>
    <message>
        <source>Nous écrire</source>
        <translation>寫信給我們</translation>
    </message>
    <message>
        <source>👆👆👆</source>
        <translation>👆👆👆</translation>
    </message>
    <message>
        <source>Tap à trois doigts sur le pavé, n'importe où : garder le mot (★) et fermer la orlyn</source>
        <translation>在觸控式軌跡板任何地方用三指點一下：收藏單字（★）並關閉氣泡</translation>
    </message>
    <message>
        <source>%d jours d'affilée</source>
        <translation>連續 %d 天</translation>
    </message>
    <message>
        <source>Unités et monnaies</source>
        <translation>單位與貨幣</translation>
    </message>
    <message>
        <source>Orlyn note à ma place</source>
        <translation>讓 Orlyn 幫我評分</translation>
    </message>
    <message>
        <source>%d mots aujourd'hui</source>
        <translation>今天 %d 個單字</translation>
    </message>
    <message>
        <source>Décomposition de chaque caractère — clic : tout voir (onglet Origine)</source>
        <translation>每個字的結構拆解 — 按一下：查看全部（「字源」分頁）</translation>
    </message>
    <message>
        <source>Garder le mot affiché (☆)</source>
        <translation>收藏目前顯示的單字（☆）</translation>
    </message>
    <message>
        <source>Survole d'abord un mot</source>
        <translation>先把滑鼠移到一個單字上</translation>
    </message>
    <message>
        <source>Ouvrir dans Plans</source>
        <translation>在「地圖」中打開</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>換算</translation>
    </message>
    <message>
        <source>Il faut les taux du jour : connecte-toi à Internet une fois, puis reviens.</source>
        <translation>需要今天的匯率：先連上網路一次，再回來。</translation>
    </message>
    <message>
        <source>Quel caractère entends-tu ?</source>
        <translation>你聽到的是哪個字？</translation>
    </message>
    <message>
        <source>Combien ça fait ?</source>
        <translation>換算下來是多少？</translation>
    </message>
    <message>
        <source>Réécouter</source>
        <translation>再聽一次</translation>
    </message>
    <message>
        <source>Aussi :</source>
        <translation>另外：</translation>
    </message>
    <message>
        <source>dans ta monnaie</source>
        <translation>換算成你的貨幣</translation>
    </message>
    <message>
        <source>en %@</source>
        <translation>換算成 %@</translation>
    </message>
    <message>
        <source>Chercher un mot, une phrase, une traduction</source>
        <translation>搜尋單字、句子、翻譯</translation>
    </message>
    <message>
        <source>Clique sur le titre d'une colonne pour ranger.</source>
        <translation>按一下欄位標題即可排序。</translation>
    </message>
    <message>
        <source>La phrase d'où il vient</source>
        <translation>單字出自的句子</translation>
    </message>
    <message>
        <source>À revoir</source>
        <translation>重來</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>困難</translation>
    </message>
    <message>
        <source>Bien</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Facile</source>
        <translation>簡單</translation>
    </message>
    <message>
        <source>%d min</source>
        <translation>%d 分鐘</translation>
    </message>
    <message>
        <source>%d j</source>
        <translation>%d 天</translation>
    </message>
    <message>
        <source>Répétition espacée</source>
        <translation>間隔重複</translation>
    </message>
    <message>
        <source>Souvent gardés</source>
        <translation>常收藏</translation>
    </message>
    <message>
        <source>Les plus fragiles</source>
        <translation>最容易忘</translation>
    </message>
    <message>
        <source>Répétition espacée : les mots à revoir aujourd'hui d'abord. Souvent gardés : ceux que tu croises souvent mais oublies.</source>
        <translation>間隔重複：先顯示今天該複習的單字。常收藏：你常遇到卻老是忘記的單字。</translation>
    </message>
    <message>
        <source>Son du mot</source>
        <translation>單字發音</translation>
    </message>
    <message>
        <source>Je m'en souvenais :</source>
        <translation>我記得：</translation>
    </message>
    <message>
        <source>%d mots</source>
        <translation>%d 個單字</translation>
    </message>
    <message>
        <source>Bravo !</source>
        <translation>太棒了！</translation>
    </message>
    <message>
        <source>Cartes</source>
        <translation>卡片</translation>
    </message>
    <message>
        <source>Date trouvée</source>
        <translation>發現日期</translation>
    </message>
    <message>
        <source>Encore une série</source>
        <translation>再來一組</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>匯出…</translation>
    </message>
    <message>
        <source>La bonne réponse :</source>
        <translation>正確答案：</translation>
    </message>
    <message>
        <source>Le sens</source>
        <translation>詞義</translation>
    </message>
    <message>
        <source>Le son</source>
        <translation>發音</translation>
    </message>
    <message>
        <source>Les mots ratés reviennent dans 10 min dans Ruzera.</source>
        <translation>答錯的單字會在 10 分鐘後回到「複習」。</translation>
    </message>
    <message>
        <source>Les plus vus</source>
        <translation>最常看到</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>Où</source>
        <translation>出處</translation>
    </message>
    <message>
        <source>Où je l'ai vu</source>
        <translation>我在哪裡看到的</translation>
    </message>
    <message>
        <source>Parfait !</source>
        <translation>完美！</translation>
    </message>
    <message>
        <source>Presque !</source>
        <translation>差一點！</translation>
    </message>
    <message>
        <source>Prononciation</source>
        <translation>發音</translation>
    </message>
    <message>
        <source>Quel mot veut dire…</source>
        <translation>哪個詞的意思是…</translation>
    </message>
    <message>
        <source>Ranger par :</source>
        <translation>排序方式：</translation>
    </message>
    <message>
        <source>S'entraîner sur cette liste</source>
        <translation>用這份清單練習</translation>
    </message>
    <message>
        <source>Suivant</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Sur ta liste : %d mots</source>
        <translation>你的清單：%d 個單字</translation>
    </message>
    <message>
        <source>Tous mes mots</source>
        <translation>我的所有單字</translation>
    </message>
    <message>
        <source>Trouvé le</source>
        <translation>發現於</translation>
    </message>
    <message>
        <source>Vu</source>
        <translation>看過</translation>
    </message>
    <message>
        <source>bientôt</source>
        <translation>即將</translation>
    </message>
    <message>
        <source>dans ta phrase</source>
        <translation>在你的句子裡</translation>
    </message>
    <message>
        <source>dans tes mots</source>
        <translation>在你的單字裡</translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>se ressemble</source>
        <translation>很像</translation>
    </message>
    <message>
        <source>Écrire</source>
        <translation>書寫</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>書籍</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>網頁</translation>
    </message>
    <message>
        <source>Personnage</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>Œuvre</source>
        <translation>作品</translation>
    </message>
    <message>
        <source>Monument</source>
        <translation>地標</translation>
    </message>
    <message>
        <source>Plat</source>
        <translation>料理</translation>
    </message>
    <message>
        <source>Événement</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Chengyu : origine et sens de chaque caractère</source>
        <translation>成語：每個字的由來與意思</translation>
    </message>
    <message>
        <source>Mise à jour nécessaire</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>Cette version de Orlyn n'est plus prise en charge. Installe la dernière version.</source>
        <translation>這個版本的 Orlyn 已不再支援。請安裝最新版本。</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>L'IA est en pause pour le moment. Réessaie plus tard.</source>
        <translation>AI 目前暫停使用。請稍後再試。</translation>
    </message>
    <message>
        <source>Fonction en pause pour le moment.</source>
        <translation>此功能目前暫停使用。</translation>
    </message>
    <message>
        <source>Crédits</source>
        <translation>致謝</translation>
    </message>
    <message>
        <source>Les dictionnaires sous licence CC BY-SA restent libres : tu peux les réutiliser aux mêmes conditions. Merci à leurs auteurs.</source>
        <translation>採用 CC BY-SA 授權的辭典仍是自由內容：你可以在相同條件下再利用。感謝這些辭典的作者。</translation>
    </message>
    <message>
        <source>Statistiques anonymes</source>
        <translation>匿名統計資料</translation>
    </message>
    <message>
        <source>Copier mes statistiques</source>
        <translation>複製我的統計資料</translation>
    </message>
    <message>
        <source>n'est pas dans le dictionnaire</source>
        <translation>不在辭典裡</translation>
    </message>
    <message>
        <source>Contexte : général</source>
        <translation>情境：一般</translation>
    </message>
    <message>
        <source>Contexte</source>
        <translation>情境</translation>
    </message>
    <message>
        <source>Texte général</source>
        <translation>一般文字</translation>
    </message>
    <message>
        <source>Taper un contexte (film, série, livre…)…</source>
        <translation>輸入情境（電影、影集、書…）…</translation>
    </message>
    <message>
        <source>Qu'est-ce qui ne va pas ? (facultatif)</source>
        <translation>哪裡不對？（選填）</translation>
    </message>
    <message>
        <source>Redemander</source>
        <translation>重新詢問</translation>
    </message>
    <message>
        <source>Erreur ? Redemander</source>
        <translation>有錯？重新詢問</translation>
    </message>
    <message>
        <source>La réponse est fausse : elle est oubliée (termes compris) et l'IA recommence avec un modèle plus solide.</source>
        <translation>答案有誤：這個答案（包括其中的用語）會被捨棄，AI 會改用更強的模型重新回答。</translation>
    </message>
    <message>
        <source>Terme de l'œuvre déjà en mémoire (Réglages → Mots → Termes des œuvres)</source>
        <translation>已記住的作品用語（設定 → 單字 → 作品用語）</translation>
    </message>
    <message>
        <source>Garder cette structure dans mes mots</source>
        <translation>把這個句型收藏到我的單字</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>慣用語</translation>
    </message>
    <message>
        <source>Annuler la saisie (Échap)</source>
        <translation>取消輸入（Esc）</translation>
    </message>
    <message>
        <source>Garder cette expression dans mes mots</source>
        <translation>把這個慣用語收藏到我的單字</translation>
    </message>
    <message>
        <source>Traduction choisie</source>
        <translation>已選的翻譯</translation>
    </message>
    <message>
        <source>Proposer une autre traduction</source>
        <translation>提供其他翻譯</translation>
    </message>
    <message>
        <source>Autres versions :</source>
        <translation>其他版本：</translation>
    </message>
    <message>
        <source>Choisir cette traduction</source>
        <translation>選用這個翻譯</translation>
    </message>
    <message>
        <source>Supprimer cette traduction</source>
        <translation>刪除這個翻譯</translation>
    </message>
    <message>
        <source>Autre traduction</source>
        <translation>其他翻譯</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>選用</translation>
    </message>
    <message>
        <source>versions</source>
        <translation>個版本</translation>
    </message>
    <message>
        <source>＋ propose ta traduction · clic sur une autre version = la choisir · ✕ ou 🗑 = supprimer (l'IA ne la réapprendra pas).</source>
        <translation>＋ 提供你的翻譯 · 按一下其他版本 = 選用 · ✕ 或 🗑 = 刪除（AI 不會再學回來）。</translation>
    </message>
    <message>
        <source>Garder ce terme dans mes mots</source>
        <translation>把這個用語收藏到我的單字</translation>
    </message>
    <message>
        <source>Termes des œuvres</source>
        <translation>作品用語</translation>
    </message>
    <message>
        <source>Oublier ce terme</source>
        <translation>忘掉這個用語</translation>
    </message>
    <message>
        <source>Appris automatiquement quand une source est choisie (orlyn Traduire → 🎬 Source). Clique sur un emoji pour le changer.</source>
        <translation>選擇來源時會自動學習（氣泡「翻譯」→ 🎬 來源）。按一下表情符號就能更換。</translation>
    </message>
    <message>
        <source>Changer l'emoji (⌃⌘Espace pour la liste des emojis)</source>
        <translation>更換表情符號（⌃⌘空白鍵 開啟表情符號列表）</translation>
    </message>
    <message>
        <source>Structure enregistrée</source>
        <translation>已儲存句型</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>句型</translation>
    </message>
    <message>
        <source>Garder cette traduction avec la phrase (favoris)</source>
        <translation>連同句子收藏這個翻譯（收藏）</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Classificateur</source>
        <translation>量詞</translation>
    </message>
    <message>
        <source>Pour compter ce mot, on dit :</source>
        <translation>數這個東西時要說：</translation>
    </message>
    <message>
        <source>ex. L'Attaque des Titans</source>
        <translation>例：進擊的巨人</translation>
    </message>
    <message>
        <source>D'où vient ce texte ? (film, série, livre, jeu…) L'IA utilisera les termes officiels de l'œuvre et les retiendra.</source>
        <translation>這段文字出自哪裡？（電影、影集、書、遊戲…）AI 會使用作品的官方名稱和用語，並記住它們。</translation>
    </message>
    <message>
        <source>Langues que j'apprends</source>
        <translation>我在學的語言</translation>
    </message>
    <message>
        <source>Désactivée : Orlyn ignore cette langue.</source>
        <translation>已停用：Orlyn 會略過這個語言。</translation>
    </message>
    <message>
        <source>Activée : Orlyn traduit cette langue.</source>
        <translation>已啟用：Orlyn 會翻譯這個語言。</translation>
    </message>
    <message>
        <source>Garder cette phrase (avec les mots enregistrés)</source>
        <translation>收藏這個句子（連同已儲存的單字）</translation>
    </message>
    <message>
        <source>Phrase enregistrée</source>
        <translation>已儲存句子</translation>
    </message>
    <message>
        <source>Phrase retirée</source>
        <translation>已移除句子</translation>
    </message>
    <message>
        <source>Traduire une zone de l'écran (image, vidéo…)</source>
        <translation>翻譯螢幕區域（圖片、影片…）</translation>
    </message>
    <message>
        <source>Aucun texte trouvé dans la zone.</source>
        <translation>這個區域裡沒有找到文字。</translation>
    </message>
    <message>
        <source>Voir sur la carte</source>
        <translation>在地圖上查看</translation>
    </message>
    <message>
        <source>IA Orlyn ne répond pas pour le moment. Réessaie dans un instant.</source>
        <translation>Orlyn AI 目前沒有回應。請稍後再試。</translation>
    </message>
    <message>
        <source>IA (C'est quoi, Grammaire, Synonymes, Corriger)</source>
        <translation>AI（這是什麼、文法、同義詞、修改）</translation>
    </message>
    <message>
        <source>Quelle IA pour les explications (onglets C'est quoi ?, Grammaire… de la orlyn)</source>
        <translation>用哪個 AI 來解釋（氣泡的「這是什麼？」、「文法」…分頁）</translation>
    </message>
    <message>
        <source>Traduire, C'est quoi ?, Grammaire (structure, mots clés) et Corriger ta propre phrase.</source>
        <translation>翻譯、這是什麼？、文法（結構、關鍵詞），以及修改你自己的句子。</translation>
    </message>
    <message>
        <source>Repères simplifiés. Pour analyser une phrase précise : onglet Grammaire.</source>
        <translation>簡化的重點整理。要分析特定句子：請用「文法」分頁。</translation>
    </message>
    <message>
        <source>Synonymes</source>
        <translation>同義詞</translation>
    </message>
    <message>
        <source>Contraires</source>
        <translation>反義詞</translation>
    </message>
    <message>
        <source>Synonymes et contraires</source>
        <translation>同義詞與反義詞</translation>
    </message>
    <message>
        <source>Définition en chinois</source>
        <translation>中文釋義</translation>
    </message>
    <message>
        <source>📖 Pour la définition en chinois : ajoute un dictionnaire chinois au format dictd dans /usr/share/dictd, avec « 现代汉语 » (简) ou « 國語辭典 » (繁) dans son nom.</source>
        <translation>📖 如需中文釋義：請在 /usr/share/dictd 中加入一部 dictd 格式的中文詞典，名稱中含有「现代汉语」（简）或「國語辭典」（繁）。</translation>
    </message>
    <message>
        <source>Ouvrir l'article</source>
        <translation>打開條目</translation>
    </message>
    <message>
        <source>Mots à retenir</source>
        <translation>要記住的單字</translation>
    </message>
    <message>
        <source>Ouvrir la orlyn de ce mot</source>
        <translation>打開這個單字的氣泡</translation>
    </message>
    <message>
        <source>Garder ce mot</source>
        <translation>收藏這個單字</translation>
    </message>
    <message>
        <source>La phrase</source>
        <translation>句子</translation>
    </message>
    <message>
        <source>Inverser l'ordre : le mot d'abord, ou la phrase d'abord</source>
        <translation>調換順序：先顯示單字，或先顯示句子</translation>
    </message>
    <message>
        <source>Touches</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>Touches de réponse, comme dans Anki (les chiffres 1 à 4 marchent toujours)</source>
        <translation>答題按鍵，和 Anki 一樣（數字 1 到 4 隨時都能用）</translation>
    </message>
    <message>
        <source>Le son vient après Le sens : réussis d'abord tes mots dans 🎯 Le sens (ou relis-les jusqu'à 🟠), ils arrivent ensuite ici.</source>
        <translation>「發音」排在「詞義」之後：先在 🎯 詞義 答對你的單字（或複習到 🟠），它們才會出現在這裡。</translation>
    </message>
    <message>
        <source>Les plus gardés</source>
        <translation>最常收藏</translation>
    </message>
    <message>
        <source>Clique sur un mot : sa fiche complète s'ouvre dessous.</source>
        <translation>按一下單字：下方會打開它的完整資料卡。</translation>
    </message>
    <message>
        <source>vu %d×</source>
        <translation>看過 %d 次</translation>
    </message>
    <message>
        <source>gardé %d×</source>
        <translation>收藏 %d 次</translation>
    </message>
    <message>
        <source>relu %d×</source>
        <translation>複習 %d 次</translation>
    </message>
    <message>
        <source>Lieu introuvable (il faut une connexion Internet).</source>
        <translation>找不到地點（需要網路連線）。</translation>
    </message>
    <message>
        <source>Copié</source>
        <translation>已複製</translation>
    </message>
    <message>
        <source>aujourd'hui</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>nouveaux</source>
        <translation>新的</translation>
    </message>
    <message>
        <source>consultés</source>
        <translation>查過</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Objectif : favoris ☆ par jour</source>
        <translation>目標：每天收藏幾個 ☆</translation>
    </message>
    <message>
        <source>désactivé</source>
        <translation>已關閉</translation>
    </message>
    <message>
        <source>Les mots apparaîtront ici dès que tu en auras survolé.</source>
        <translation>只要滑鼠移過單字，它們就會出現在這裡。</translation>
    </message>
    <message>
        <source>7 jours</source>
        <translation>7 天</translation>
    </message>
    <message>
        <source>30 jours</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>jours d'affilée</source>
        <translation>連續天數</translation>
    </message>
    <message>
        <source>Aller plus loin</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Orlyn marche déjà sans rien installer. Ces étapes rendent les fiches plus riches.</source>
        <translation>Orlyn 不用另外安裝任何東西就能用。完成這些步驟，資料卡的內容會更豐富。</translation>
    </message>
    <message>
        <source>Langues de traduction hors ligne</source>
        <translation>離線翻譯語言</translation>
    </message>
    <message>
        <source>Ajoute une clé dans l'onglet IA. Facultatif.</source>
        <translation>在「AI」分頁加入金鑰。可不填。</translation>
    </message>
    <message>
        <source>article</source>
        <translation>冠詞</translation>
    </message>
    <message>
        <source>Son automatique activé</source>
        <translation>已開啟自動發音</translation>
    </message>
    <message>
        <source>Son automatique désactivé</source>
        <translation>已關閉自動發音</translation>
    </message>
    <message>
        <source>Comment le faire</source>
        <translation>發音方法</translation>
    </message>
    <message>
        <source>Piège fréquent</source>
        <translation>常見錯誤</translation>
    </message>
    <message>
        <source>avant</source>
        <translation>前</translation>
    </message>
    <message>
        <source>arrière</source>
        <translation>後</translation>
    </message>
    <message>
        <source>lèvres arrondies</source>
        <translation>圓唇</translation>
    </message>
    <message>
        <source>lèvres étirées</source>
        <translation>展唇</translation>
    </message>
    <message>
        <source>Schéma de profil de la bouche</source>
        <translation>口腔側面示意圖</translation>
    </message>
    <message>
        <source>Position de la langue pour cette voyelle</source>
        <translation>這個母音的舌頭位置</translation>
    </message>
    <message>
        <source>Clique un son pour sa fiche</source>
        <translation>按一下音標查看資料卡</translation>
    </message>
    <message>
        <source>Son seul</source>
        <translation>只聽這個音</translation>
    </message>
    <message>
        <source>Écouter le mot exemple</source>
        <translation>聽範例單字</translation>
    </message>
    <message>
        <source>Pas encore de fiche pour ce symbole.</source>
        <translation>這個符號還沒有資料卡。</translation>
    </message>
    <message>
        <source>Ouvrir une nouvelle fiche</source>
        <translation>開啟新的資料卡</translation>
    </message>
    <message>
        <source>Langue des définitions</source>
        <translation>釋義語言</translation>
    </message>
    <message>
        <source>Langue de l'app (automatique)</source>
        <translation>App 的語言（自動）</translation>
    </message>
    <message>
        <source>Celle du dictionnaire (sans traduire)</source>
        <translation>辭典本身的語言（不翻譯）</translation>
    </message>
    <message>
        <source>Définition traduite de</source>
        <translation>釋義翻譯自</translation>
    </message>
    <message>
        <source>Voir l'original</source>
        <translation>查看原文</translation>
    </message>
    <message>
        <source>Voir la traduction</source>
        <translation>查看翻譯</translation>
    </message>
    <message>
        <source>français</source>
        <translation>法文</translation>
    </message>
    <message>
        <source>anglais</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>chinois</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>japonais</source>
        <translation>日文</translation>
    </message>
    <message>
        <source>russe</source>
        <translation>俄文</translation>
    </message>
    <message>
        <source>thaï</source>
        <translation>泰文</translation>
    </message>
    <message>
        <source>nom propre</source>
        <translation>專有名詞</translation>
    </message>
    <message>
        <source>préfixe</source>
        <translation>字首</translation>
    </message>
    <message>
        <source>suffixe</source>
        <translation>字尾</translation>
    </message>
    <message>
        <source>nom</source>
        <translation>名詞</translation>
    </message>
    <message>
        <source>verbe</source>
        <translation>動詞</translation>
    </message>
    <message>
        <source>adjectif</source>
        <translation>形容詞</translation>
    </message>
    <message>
        <source>adverbe</source>
        <translation>副詞</translation>
    </message>
    <message>
        <source>pronom</source>
        <translation>代名詞</translation>
    </message>
    <message>
        <source>déterminant</source>
        <translation>限定詞</translation>
    </message>
    <message>
        <source>préposition</source>
        <translation>介系詞</translation>
    </message>
    <message>
        <source>conjonction</source>
        <translation>連接詞</translation>
    </message>
    <message>
        <source>interjection</source>
        <translation>感嘆詞</translation>
    </message>
    <message>
        <source>particule</source>
        <translation>助詞</translation>
    </message>
    <message>
        <source>nombre</source>
        <translation>數詞</translation>
    </message>
    <message>
        <source>classificateur</source>
        <translation>量詞</translation>
    </message>
    <message>
        <source>cl.</source>
        <translation>量詞</translation>
    </message>
    <message>
        <source>expression</source>
        <translation>慣用語</translation>
    </message>
    <message>
        <source>nom masculin</source>
        <translation>陽性名詞</translation>
    </message>
    <message>
        <source>nom féminin</source>
        <translation>陰性名詞</translation>
    </message>
    <message>
        <source>Japonais</source>
        <translation>日文</translation>
    </message>
    <message>
        <source>Russe</source>
        <translation>俄文</translation>
    </message>
    <message>
        <source>Caractères chinois seuls (sans kana) : lire comme</source>
        <translation>只有漢字（沒有假名）時，讀作</translation>
    </message>
    <message>
        <source>Un texte avec des kana (ひらがな / カタカナ) est toujours lu en japonais. Le bouton ⇄ en haut de la orlyn change aussi ce choix.</source>
        <translation>含有假名（ひらがな / カタカナ）的文字一律當成日文讀。氣泡上方的 ⇄ 按鈕也可以切換這個選項。</translation>
    </message>
    <message>
        <source>Mauvaise langue ? Ruzera ce mot dans l'autre langue (gardé jusqu'au prochain changement)</source>
        <translation>語言不對？改用另一種語言判讀這個單字（保留到下次變更為止）</translation>
    </message>
    <message>
        <source>Pas de définition dans cette langue</source>
        <translation>這個語言沒有釋義</translation>
    </message>
    <message>
        <source>gardé jusqu'au prochain changement</source>
        <translation>保留到下次變更為止</translation>
    </message>
    <message>
        <source>Transparence (flou derrière la orlyn)</source>
        <translation>透明度（氣泡背後模糊）</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Dossier des mises à jour introuvable (~/Applications/Orlyn).</source>
        <translation>找不到更新資料夾（~/Applications/Orlyn）。</translation>
    </message>
    <message>
        <source>Nouvelle version disponible</source>
        <translation>有新版本</translation>
    </message>
    <message>
        <source>installée</source>
        <translation>已安裝</translation>
    </message>
    <message>
        <source>Orlyn est à jour</source>
        <translation>Orlyn 已是最新版本</translation>
    </message>
    <message>
        <source>rapport d'erreur</source>
        <translation>錯誤報告</translation>
    </message>
    <message>
        <source>Mises à jour</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Vérifier les mises à jour</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Mettre à jour maintenant</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Vérifier les mises à jour…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <source>Signaler un problème…</source>
        <translation>回報問題…</translation>
    </message>
    <message>
        <source>menu Orlyn → Mettre à jour</source>
        <translation>Orlyn 選單 → 更新</translation>
    </message>
    <message>
        <source>Icône de l'app</source>
        <translation>App 圖示</translation>
    </message>
    <message>
        <source>Icône</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>Orlyn — orlyn de nuit</source>
        <translation>Orlyn — 夜間氣泡</translation>
    </message>
    <message>
        <source>Phrase surlignée</source>
        <translation>反白的句子</translation>
    </message>
    <message>
        <source>Écouter</source>
        <translation>聆聽</translation>
    </message>
    <message>
        <source>Corriger</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>L'IA d'Apple n'est pas disponible.</source>
        <translation>無法使用 Apple AI。</translation>
    </message>
    <message>
        <source>Exporter ici</source>
        <translation>匯出到這裡</translation>
    </message>
    <message>
        <source>Quels mots ?</source>
        <translation>哪些單字？</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Tout</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Aujourd'hui</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>7 derniers jours</source>
        <translation>過去 7 天</translation>
    </message>
    <message>
        <source>30 derniers jours</source>
        <translation>過去 30 天</translation>
    </message>
    <message>
        <source>Choisir les dates…</source>
        <translation>選擇日期…</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>從</translation>
    </message>
    <message>
        <source>Au</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Un fichier par langue</source>
        <translation>每種語言一個檔案</translation>
    </message>
    <message>
        <source>mot(s)…</source>
        <translation>個單字…</translation>
    </message>
    <message>
        <source>Supprimer ces</source>
        <translation>刪除這</translation>
    </message>
    <message>
        <source>mots</source>
        <translation>個單字</translation>
    </message>
    <message>
        <source>Supprimer ces mots ?</source>
        <translation>要刪除這些單字嗎？</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>mots seront retirés (langues et période choisies). Exporte-les d'abord si tu veux les garder.</source>
        <translation>個單字將被移除（所選的語言和期間）。如果想保留，請先匯出。</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>檢查中…</translation>
    </message>
    <message>
        <source>Vérifier les langues de traduction</source>
        <translation>檢查翻譯語言</translation>
    </message>
    <message>
        <source>Chaque traduction a besoin des DEUX langues téléchargées (ex. chinois → français : chinois + français).</source>
        <translation>每種翻譯都需要下載「兩種」語言（例：中文 → 法文：中文 + 法文）。</translation>
    </message>
    <message>
        <source>prête</source>
        <translation>已就緒</translation>
    </message>
    <message>
        <source>non disponible</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Mot</source>
        <translation>單字</translation>
    </message>
    <message>
        <source>Pinyin</source>
        <translation>拼音</translation>
    </message>
    <message>
        <source>Simplifié</source>
        <translation>簡體</translation>
    </message>
    <message>
        <source>Traditionnel</source>
        <translation>繁體</translation>
    </message>
    <message>
        <source>Définition</source>
        <translation>釋義</translation>
    </message>
    <message>
        <source>Traduction FR</source>
        <translation>法文翻譯</translation>
    </message>
    <message>
        <source>Traduction EN</source>
        <translation>英文翻譯</translation>
    </message>
    <message>
        <source>Traduction 简</source>
        <translation>簡體中文翻譯</translation>
    </message>
    <message>
        <source>Traduction 繁</source>
        <translation>繁體中文翻譯</translation>
    </message>
    <message>
        <source>Traduction ไทย</source>
        <translation>泰文翻譯</translation>
    </message>
    <message>
        <source>Traduction RU</source>
        <translation>俄文翻譯</translation>
    </message>
    <message>
        <source>Traduction PL</source>
        <translation>波蘭文翻譯</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>句子</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>+ d'exemples</source>
        <translation>+ 更多例句</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Anglais</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Anki (texte séparé par tabulations)</source>
        <translation>Anki（以 Tab 分隔的文字檔）</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Au simple survol</source>
        <translation>滑鼠移過就顯示</translation>
    </message>
    <message>
        <source>Aucun exemple trouvé pour ce mot.</source>
        <translation>找不到這個單字的例句。</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Autorisations</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>Orlyn</source>
        <translation>Orlyn</translation>
    </message>
    <message>
        <source>Orlyn : autorise l'« Enregistrement de l'écran » (Réglages)</source>
        <translation>Orlyn：請允許「螢幕錄製」（設定）</translation>
    </message>
    <message>
        <source>CSV (Excel, Numbers, Google Sheets)</source>
        <translation>CSV（Excel、Numbers、Google 試算表）</translation>
    </message>
    <message>
        <source>Caractères</source>
        <translation>漢字</translation>
    </message>
    <message>
        <source>Chine continentale</source>
        <translation>中國大陸</translation>
    </message>
    <message>
        <source>Chinois</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Chinois simplifié</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Chinois traditionnel</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Clé (radical) :</source>
        <translation>部首：</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Colonnes à exporter :</source>
        <translation>要匯出的欄位：</translation>
    </message>
    <message>
        <source>Composant graphique (pas un mot à lui seul).</source>
        <translation>字形部件（本身不是一個字）。</translation>
    </message>
    <message>
        <source>Composants :</source>
        <translation>部件：</translation>
    </message>
    <message>
        <source>Composants : </source>
        <translation>部件：</translation>
    </message>
    <message>
        <source>Conjugaison des verbes</source>
        <translation>動詞變化</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Dictionnaire de définition</source>
        <translation>釋義辭典</translation>
    </message>
    <message>
        <source>Données : Make Me a Hanzi</source>
        <translation>資料：Make Me a Hanzi</translation>
    </message>
    <message>
        <source>Désactivé</source>
        <translation>已關閉</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>法文</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>IA</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>IA utilisée</source>
        <translation>使用的 AI</translation>
    </message>
    <message>
        <source>Journal de diagnostic (debug.log)</source>
        <translation>診斷記錄（debug.log）</translation>
    </message>
    <message>
        <source>Fichiers de données abîmés (le reste de chaque fichier sert encore) :</source>
        <translation>損壞的資料檔案（每個檔案的其餘部分仍在使用）：</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Le chinois de la traduction suit ton choix simplifié / traditionnel (onglet Chinois).</source>
        <translation>翻譯裡的中文會依照你選的簡體 / 繁體（「中文」分頁）。</translation>
    </message>
    <message>
        <source>Lire le son automatiquement</source>
        <translation>自動播放發音</translation>
    </message>
    <message>
        <source>Marche dans la orlyn et dans la plupart des apps.</source>
        <translation>可在氣泡和大多數 app 中使用。</translation>
    </message>
    <message>
        <source>Mini-orlyn quand je survole un mot à l'intérieur de la orlyn</source>
        <translation>滑鼠移到氣泡裡的單字上時，顯示迷你氣泡</translation>
    </message>
    <message>
        <source>Montrer chaque caractère séparément sous le mot</source>
        <translation>在單字下方把每個字分開顯示</translation>
    </message>
    <message>
        <source>Mots</source>
        <translation>單字</translation>
    </message>
    <message>
        <source>Mots anglais → thaï</source>
        <translation>英文單字 → 泰文</translation>
    </message>
    <message>
        <source>Mots chinois → thaï</source>
        <translation>中文單字 → 泰文</translation>
    </message>
    <message>
        <source>Mots français → thaï</source>
        <translation>法文單字 → 泰文</translation>
    </message>
    <message>
        <source>Mots thaïs</source>
        <translation>泰文單字</translation>
    </message>
    <message>
        <source>Pas de définition dans le dictionnaire choisi.</source>
        <translation>所選的辭典裡沒有釋義。</translation>
    </message>
    <message>
        <source>Pas de définition trouvée.</source>
        <translation>找不到釋義。</translation>
    </message>
    <message>
        <source>Quand afficher la orlyn</source>
        <translation>何時顯示氣泡</translation>
    </message>
    <message>
        <source>Quitter Orlyn</source>
        <translation>結束 Orlyn</translation>
    </message>
    <message>
        <source>Raccourci activer / désactiver</source>
        <translation>開啟 / 關閉的快速鍵</translation>
    </message>
    <message>
        <source>Raccourcis</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Relancer Orlyn</source>
        <translation>重新啟動 Orlyn</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Réglages…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Simplifié + traditionnel</source>
        <translation>簡體 + 繁體</translation>
    </message>
    <message>
        <source>Simplifié seulement</source>
        <translation>只用簡體</translation>
    </message>
    <message>
        <source>Surligner un mot le définit, surligner une phrase la traduit</source>
        <translation>反白單字會顯示釋義，反白句子會顯示翻譯</translation>
    </message>
    <message>
        <source>Taïwan</source>
        <translation>台灣</translation>
    </message>
    <message>
        <source>Tester et confidentialité</source>
        <translation>測試與隱私權</translation>
    </message>
    <message>
        <source>Services en ligne</source>
        <translation>線上服務</translation>
    </message>
    <message>
        <source>Ces services reçoivent le mot, le nom ou le texte qu'Orlyn leur demande. Décoche un service : Orlyn ne lui envoie plus rien.</source>
        <translation>這些服務會收到 Orlyn 向它們查詢的詞語、名稱或文字。取消勾選某項服務後，Orlyn 不再向它傳送任何內容。</translation>
    </message>
    <message>
        <source>Encyclopédie (noms, lieux, œuvres sous le pointeur)</source>
        <translation>百科全書（指標下的人名、地名、作品）</translation>
    </message>
    <message>
        <source>Résumés des œuvres choisies</source>
        <translation>所選作品的簡介</translation>
    </message>
    <message>
        <source>Recherche des lieux sur la carte</source>
        <translation>在地圖上查找地點</translation>
    </message>
    <message>
        <source>Images de la carte</source>
        <translation>地圖圖塊</translation>
    </message>
    <message>
        <source>Serveur de traduction</source>
        <translation>翻譯伺服器</translation>
    </message>
    <message>
        <source>Serveur Orlyn (IA Orlyn, taux de change, statistiques)</source>
        <translation>Orlyn 伺服器（Orlyn AI、匯率、統計）</translation>
    </message>
    <message>
        <source>Modèle local</source>
        <translation>本機模型</translation>
    </message>
    <message>
        <source>Taux de change de la banque centrale</source>
        <translation>中央銀行匯率</translation>
    </message>
    <message>
        <source>Pas de taux pour %@</source>
        <translation>沒有%@的匯率</translation>
    </message>
    <message>
        <source>Taux de change désactivés dans « Services en ligne »</source>
        <translation>匯率已在「線上服務」中關閉</translation>
    </message>
    <message>
        <source>Aucune adresse : rien n'est envoyé</source>
        <translation>沒有位址：不傳送任何內容</translation>
    </message>
    <message>
        <source>Tester la connexion</source>
        <translation>測試連線</translation>
    </message>
    <message>
        <source>Texte surligné</source>
        <translation>反白文字</translation>
    </message>
    <message>
        <source>Thaï</source>
        <translation>泰文</translation>
    </message>
    <message>
        <source>Touche à maintenir</source>
        <translation>要按住的按鍵</translation>
    </message>
    <message>
        <source>Tout lire</source>
        <translation>全部朗讀</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Traditionnel seulement</source>
        <translation>只用繁體</translation>
    </message>
    <message>
        <source>Traduction de la phrase</source>
        <translation>句子翻譯</translation>
    </message>
    <message>
        <source>Traduction en anglais</source>
        <translation>英文翻譯</translation>
    </message>
    <message>
        <source>Traduction en chinois</source>
        <translation>中文翻譯</translation>
    </message>
    <message>
        <source>Traduction en français</source>
        <translation>法文翻譯</translation>
    </message>
    <message>
        <source>Traduction en thaï</source>
        <translation>泰文翻譯</translation>
    </message>
    <message>
        <source>Traduction française du mot</source>
        <translation>單字的法文翻譯</translation>
    </message>
    <message>
        <source>Traduction thaïe du mot</source>
        <translation>單字的泰文翻譯</translation>
    </message>
    <message>
        <source>Traduire</source>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>Traduire les phrases (exemples et texte surligné) en</source>
        <translation>把句子（例句和反白文字）翻譯成</translation>
    </message>
    <message>
        <source>Traduire vers le thaï</source>
        <translation>翻譯成泰文</translation>
    </message>
    <message>
        <source>Version courte</source>
        <translation>簡短版</translation>
    </message>
    <message>
        <source>Voir toute la définition</source>
        <translation>查看完整釋義</translation>
    </message>
    <message>
        <source>Voix</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>Écouter la phrase</source>
        <translation>聆聽句子</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>installée le</source>
        <translation>安裝於</translation>
    </message>
    <message>
        <source>Retirer ce mot</source>
        <translation>移除這個單字</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>打開</translation>
    </message>
    <message>
        <source>Traduction plus fine</source>
        <translation>更精準的翻譯</translation>
    </message>
    <message>
        <source>Explication dans le contexte</source>
        <translation>情境解釋</translation>
    </message>
    <message>
        <source>enregistré</source>
        <translation>已儲存</translation>
    </message>
    <message>
        <source>retiré</source>
        <translation>已移除</translation>
    </message>
    <message>
        <source>Conjugaison</source>
        <translation>動詞變化</translation>
    </message>
    <message>
        <source>Exemples</source>
        <translation>例句</translation>
    </message>
    <message>
        <source>Retirer des mots enregistrés</source>
        <translation>從已儲存的單字中移除</translation>
    </message>
    <message>
        <source>Garder ce mot (export CSV / Anki dans les Réglages)</source>
        <translation>收藏這個單字（可在設定中匯出 CSV / Anki）</translation>
    </message>
    <message>
        <source>Repères de grammaire</source>
        <translation>文法重點</translation>
    </message>
    <message>
        <source>Repères de grammaire…</source>
        <translation>文法重點…</translation>
    </message>
    <message>
        <source>Ordre des mots</source>
        <translation>詞序</translation>
    </message>
    <message>
        <source>Natures des mots</source>
        <translation>詞性</translation>
    </message>
    <message>
        <source>Prépositions et particules</source>
        <translation>介系詞與助詞</translation>
    </message>
    <message>
        <source>Temps et aspects</source>
        <translation>時態與動貌</translation>
    </message>
    <message>
        <source>Voir le tableau de cette langue</source>
        <translation>查看這個語言的表格</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <source>Traduire une zone de l'écran</source>
        <translation>翻譯螢幕區域</translation>
    </message>
    <message>
        <source>Écouter le mot affiché</source>
        <translation>聆聽顯示的單字</translation>
    </message>
    <message>
        <source>Son automatique oui / non</source>
        <translation>自動發音 開 / 關</translation>
    </message>
    <message>
        <source>Activer / désactiver Orlyn</source>
        <translation>開啟 / 關閉 Orlyn</translation>
    </message>
    <message>
        <source>Fermer toutes les orlyns (même épinglées)</source>
        <translation>關閉所有氣泡（包括已釘選的）</translation>
    </message>
    <message>
        <source>Afficher / masquer cette liste</source>
        <translation>顯示 / 隱藏這份列表</translation>
    </message>
    <message>
        <source>Fermer la orlyn</source>
        <translation>關閉氣泡</translation>
    </message>
    <message>
        <source>Clic ailleurs</source>
        <translation>按一下其他地方</translation>
    </message>
    <message>
        <source>Échap</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Fermer cette liste</source>
        <translation>關閉這份列表</translation>
    </message>
    <message>
        <source>Dans la orlyn</source>
        <translation>在氣泡裡</translation>
    </message>
    <message>
        <source>Déplacer la orlyn</source>
        <translation>移動氣泡</translation>
    </message>
    <message>
        <source>Compteur −1</source>
        <translation>計數 −1</translation>
    </message>
    <message>
        <source>Encore une fois : compteur +1</source>
        <translation>再一次：計數 +1</translation>
    </message>
    <message>
        <source>C'est la bonne traduction : la mettre en premier et garder le mot</source>
        <translation>這才是正確的翻譯：把它排到第一個並收藏單字</translation>
    </message>
    <message>
        <source>Mes mots</source>
        <translation>我的單字</translation>
    </message>
    <message>
        <source>Mes mots…</source>
        <translation>我的單字…</translation>
    </message>
    <message>
        <source>Ouvrir mes mots</source>
        <translation>打開我的單字</translation>
    </message>
    <message>
        <source>Chengyu</source>
        <translation>成語</translation>
    </message>
    <message>
        <source>Chengyu croisés au survol (même sans ☆). ☆ pour les garder dans mes mots.</source>
        <translation>滑鼠移過時遇到的成語（沒按 ☆ 也會記錄）。按 ☆ 就能收藏到我的單字。</translation>
    </message>
    <message>
        <source>Aucun chengyu croisé pour l'instant.</source>
        <translation>目前還沒遇到成語。</translation>
    </message>
    <message>
        <source>Afficher d'abord une petite icône Orlyn (cliquer dessus pour l'analyse)</source>
        <translation>先顯示一個 Orlyn 小圖示（按一下才開始分析）</translation>
    </message>
    <message>
        <source>Analyser avec Orlyn</source>
        <translation>用 Orlyn 分析</translation>
    </message>
    <message>
        <source>Dans la phrase :</source>
        <translation>在句子中：</translation>
    </message>
    <message>
        <source>nom officiel</source>
        <translation>官方名稱</translation>
    </message>
    <message>
        <source>Ajouter à</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Ajouter ce nom à la banque de l'œuvre (le survol le reconnaîtra)</source>
        <translation>把這個名稱加入作品用語庫（滑鼠移過時就能辨識）</translation>
    </message>
    <message>
        <source>Origine du mot</source>
        <translation>詞源</translation>
    </message>
    <message>
        <source>L'IA n'a pas pu répondre.</source>
        <translation>AI 無法回答。</translation>
    </message>
    <message>
        <source>nom propre (translittération probable)</source>
        <translation>專有名詞（可能是音譯）</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>已開啟</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>已關閉</translation>
    </message>
    <message>
        <source>Ajoute ta clé DeepSeek dans Réglages → IA.</source>
        <translation>到 設定 → AI 加入你的 DeepSeek 金鑰。</translation>
    </message>
    <message>
        <source>Service injoignable. En Chine, Claude et ChatGPT sont bloqués : choisis DeepSeek dans Réglages → IA.</source>
        <translation>無法連線到服務。在中國，Claude 和 ChatGPT 會被封鎖：請到 設定 → AI 選擇 DeepSeek。</translation>
    </message>
    <message>
        <source>Une zone de l'écran</source>
        <translation>螢幕區域</translation>
    </message>
    <message>
        <source>Apprendre</source>
        <translation>學習</translation>
    </message>
    <message>
        <source>Langues</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>Plus de dictionnaires</source>
        <translation>更多辭典</translation>
    </message>
    <message>
        <source>Orlyns de savon (officielle)</source>
        <translation>肥皂泡泡（官方）</translation>
    </message>
    <message>
        <source>IA de secours (si la première ne répond pas, par exemple en Chine)</source>
        <translation>備用 AI（主要 AI 沒有回應時使用，例如在中國）</translation>
    </message>
    <message>
        <source>IA de secours</source>
        <translation>備用 AI</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>無</translation>
    </message>
    <message>
        <source>En Chine, utiliser directement l'IA de secours</source>
        <translation>在中國時，直接使用備用 AI</translation>
    </message>
    <message>
        <source>Entre une clé pour chaque IA. Orlyn passe toute seule à l'IA de secours quand la première est injoignable, puis revient à la première 30 minutes plus tard.</source>
        <translation>為每個 AI 輸入一組金鑰。主要 AI 無法連線時，Orlyn 會自動改用備用 AI，30 分鐘後再換回主要 AI。</translation>
    </message>
    <message>
        <source>Guide et astuces</source>
        <translation>使用指南與小技巧</translation>
    </message>
    <message>
        <source>Guide et astuces…</source>
        <translation>使用指南與小技巧…</translation>
    </message>
    <message>
        <source>Ouvrir le guide</source>
        <translation>打開使用指南</translation>
    </message>
    <message>
        <source>Bienvenue dans Orlyn</source>
        <translation>歡迎使用 Orlyn</translation>
    </message>
    <message>
        <source>Survole un mot</source>
        <translation>把滑鼠移到單字上</translation>
    </message>
    <message>
        <source>Nouvelle fenêtre = 1 ou 2 secondes</source>
        <translation>新視窗 = 1 到 2 秒</translation>
    </message>
    <message>
        <source>La première fois dans une nouvelle fenêtre (Chrome, YouTube, WeChat, Claude…), Orlyn met un petit moment à lire le contenu. Ensuite le survol est instantané. Pas d'inquiétude !</source>
        <translation>第一次在新視窗裡使用時（Chrome、YouTube、微信、Claude…），Orlyn 需要一點時間讀取內容。之後滑鼠一移過去就會馬上顯示。別擔心！</translation>
    </message>
    <message>
        <source>Surligne une phrase</source>
        <translation>反白一個句子</translation>
    </message>
    <message>
        <source>Pour les sous-titres de vidéos, les images et les PDF scannés : encadre la zone, Orlyn la lit.</source>
        <translation>影片字幕、圖片和掃描的 PDF：框選區域，Orlyn 就會讀取。</translation>
    </message>
    <message>
        <source>☆ Garde tes mots</source>
        <translation>☆ 收藏你的單字</translation>
    </message>
    <message>
        <source>Chaque mot est gardé avec sa phrase. Liste dans « Mes mots », export Anki dans Réglages → Mots.</source>
        <translation>每個單字都會連同句子一起收藏。清單在「我的單字」，Anki 匯出在 設定 → 單字。</translation>
    </message>
    <message>
        <source>Choisis l'œuvre</source>
        <translation>選擇作品</translation>
    </message>
    <message>
        <source>Série, film, livre : indique la source dans la orlyn, l'IA respecte les noms et le vocabulaire de l'œuvre.</source>
        <translation>影集、電影、書：在氣泡中指定來源，AI 就會沿用作品裡的名稱和用語。</translation>
    </message>
    <message>
        <source>IA : une principale et une de secours</source>
        <translation>AI：一個主要、一個備用</translation>
    </message>
    <message>
        <source>Ajoute une clé dans Réglages → IA (Claude, ChatGPT, ou DeepSeek qui marche aussi en Chine). Si la première ne répond pas, Orlyn passe à l'autre toute seule.</source>
        <translation>到 設定 → AI 加入金鑰（Claude、ChatGPT，或在中國也能用的 DeepSeek）。第一個沒有回應時，Orlyn 會自動改用另一個。</translation>
    </message>
    <message>
        <source>Ce guide reste dans le menu Orlyn → Aide.</source>
        <translation>這份使用指南隨時可以在 Orlyn 選單 → 說明 找到。</translation>
    </message>
    <message>
        <source>C'est parti</source>
        <translation>開始吧</translation>
    </message>
    <message>
        <source>Il manque la clé</source>
        <translation>缺少金鑰</translation>
    </message>
    <message>
        <source>dans Réglages → IA.</source>
        <translation>（設定 → AI）。</translation>
    </message>
    <message>
        <source>Ouvrir les Réglages</source>
        <translation>打開設定</translation>
    </message>
    <message>
        <source>clé</source>
        <translation>金鑰</translation>
    </message>
    <message>
        <source>Ruzera</source>
        <translation>複習</translation>
    </message>
    <message>
        <source>Ruzera mes phrases…</source>
        <translation>複習我的句子…</translation>
    </message>
    <message>
        <source>Toutes les œuvres</source>
        <translation>所有作品</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>句子</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>句型</translation>
    </message>
    <message>
        <source>Tout est relu pour aujourd'hui.</source>
        <translation>今天的都複習完了。</translation>
    </message>
    <message>
        <source>Rien à relire pour l'instant.</source>
        <translation>目前沒有要複習的。</translation>
    </message>
    <message>
        <source>Les phrases reviennent le lendemain de leur ajout, puis de plus en plus rarement quand tu les sais.</source>
        <translation>句子會在加入後隔天出現，等你熟了之後，出現的間隔會越拉越長。</translation>
    </message>
    <message>
        <source>Relu aujourd'hui :</source>
        <translation>今天已複習：</translation>
    </message>
    <message>
        <source>%d mots à relire · environ %d min</source>
        <translation>%d 個詞要複習 · 約 %d 分鐘</translation>
    </message>
    <message>
        <source>%d mot à relire · environ %d min</source>
        <translation>%d 個詞要複習 · 約 %d 分鐘</translation>
    </message>
    <message>
        <source>ajouté le</source>
        <translation>加入於</translation>
    </message>
    <message>
        <source>relu</source>
        <translation>已複習</translation>
    </message>
    <message>
        <source>%d mots à relire aujourd'hui — menu Orlyn → Mes mots → Ruzera</source>
        <translation>今天有 %d 個詞要複習 — Orlyn 選單 → 我的單字 → 複習</translation>
    </message>
    <message>
        <source>Ta phrase</source>
        <translation>你的句子</translation>
    </message>
    <message>
        <source>Rappel au lancement : mots à relire aujourd'hui</source>
        <translation>啟動時提醒：今天要複習的詞</translation>
    </message>
    <message>
        <source>Bien viser avec la lecture de l'écran</source>
        <translation>讀取螢幕時怎麼對準</translation>
    </message>
    <message>
        <source>a. Vise le milieu du caractère. b. Pour un mot, vise plutôt son premier caractère. c. Si un mot est coupé, surligne-le ou utilise ⌃⌥A.</source>
        <translation>a. 對準字的中間。b. 如果是詞，最好對準它的第一個字。c. 如果詞被切開了，就把它反白，或使用 ⌃⌥A。</translation>
    </message>
    <message>
        <source>Pourquoi relire ?</source>
        <translation>為什麼要複習？</translation>
    </message>
    <message>
        <source>Ce qu'on sait de la mémoire des langues : la répétition espacée marche, la phrase en contexte bat le mot isolé, et le plus fort, c'est de recroiser le mot en lisant. Ruzera et « 📎 Ta phrase » vont dans ce sens.</source>
        <translation>關於語言記憶，目前已知的是：間隔重複有效，放在句子裡學勝過單獨背單字，而最有效的，是在閱讀時再次遇到這個單字。「複習」和「📎 你的句子」就是照這個方向設計的。</translation>
    </message>
    <message>
        <source>Ranger mes ☆ par thème avec l'IA</source>
        <translation>用 AI 把我的 ☆ 依主題分類</translation>
    </message>
    <message>
        <source>Tous les thèmes</source>
        <translation>所有主題</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Vie quotidienne</source>
        <translation>日常生活</translation>
    </message>
    <message>
        <source>Nourriture</source>
        <translation>飲食</translation>
    </message>
    <message>
        <source>Travail et affaires</source>
        <translation>工作與商業</translation>
    </message>
    <message>
        <source>Argent et économie</source>
        <translation>金錢與經濟</translation>
    </message>
    <message>
        <source>Politique et société</source>
        <translation>政治與社會</translation>
    </message>
    <message>
        <source>Histoire et armée</source>
        <translation>歷史與軍事</translation>
    </message>
    <message>
        <source>Santé et corps</source>
        <translation>健康與身體</translation>
    </message>
    <message>
        <source>Sentiments et relations</source>
        <translation>情感與人際關係</translation>
    </message>
    <message>
        <source>Voyage et lieux</source>
        <translation>旅遊與地點</translation>
    </message>
    <message>
        <source>Culture et loisirs</source>
        <translation>文化與休閒</translation>
    </message>
    <message>
        <source>Nature et météo</source>
        <translation>自然與天氣</translation>
    </message>
    <message>
        <source>Sciences et technique</source>
        <translation>科學與技術</translation>
    </message>
    <message>
        <source>C'est quoi ?</source>
        <translation>這是什麼？</translation>
    </message>
    <message>
        <source>Expliquer ce que c'est</source>
        <translation>解釋這是什麼</translation>
    </message>
    <message>
        <source>C'est quoi ? Le concept expliqué simplement</source>
        <translation>這是什麼？用簡單的方式解釋概念</translation>
    </message>
    <message>
        <source>Fermer les orlyns</source>
        <translation>關閉氣泡</translation>
    </message>
    <message>
        <source>Raccourci déjà utilisé par une autre app</source>
        <translation>快速鍵已被其他 app 使用</translation>
    </message>
    <message>
        <source>Orlyn ne peut pas l'utiliser. Choisis une autre lettre, ou désactive-le dans Orlyn. Tu peux le changer à tout moment : ⌥K ou Réglages → Général → Raccourcis.</source>
        <translation>Orlyn 無法使用這個快速鍵。請選另一個字母，或在 Orlyn 中停用它。你隨時可以更改：⌥K 或 設定 → 一般 → 快速鍵。</translation>
    </message>
    <message>
        <source>Changer la lettre…</source>
        <translation>更改字母…</translation>
    </message>
    <message>
        <source>Désactiver dans Orlyn</source>
        <translation>在 Orlyn 中停用</translation>
    </message>
    <message>
        <source>Raccourci désactivé — ⌥K pour le réactiver</source>
        <translation>快速鍵已停用 — 按 ⌥K 重新啟用</translation>
    </message>
    <message>
        <source>Déjà utilisé par une autre app : choisis une autre lettre.</source>
        <translation>已被其他 app 使用：請選另一個字母。</translation>
    </message>
    <message>
        <source>La lettre choisie est déjà prise : Orlyn utilise celle-ci.</source>
        <translation>選擇的字母已被佔用：Orlyn 改用這一個。</translation>
    </message>
    <message>
        <source>Coche / décoche pour activer un raccourci ; la lettre suit ton clavier (AZERTY, QWERTY…).</source>
        <translation>勾選 / 取消勾選來啟用快速鍵；字母會依照你的鍵盤配置（AZERTY、QWERTY…）。</translation>
    </message>
    <message>
        <source>Changer ou désactiver un raccourci…</source>
        <translation>更改或停用快速鍵…</translation>
    </message>
    <message>
        <source>Afficher :</source>
        <translation>顯示：</translation>
    </message>
    <message>
        <source>Pinyin / lecture</source>
        <translation>拼音 / 讀音</translation>
    </message>
    <message>
        <source>Sens</source>
        <translation>意思</translation>
    </message>
    <message>
        <source>Tout voir</source>
        <translation>查看全部</translation>
    </message>
    <message>
        <source>Espace</source>
        <translation>空白鍵</translation>
    </message>
    <message>
        <source>Écouter le mot</source>
        <translation>聆聽單字</translation>
    </message>
    <message>
        <source>Sens de la phrase</source>
        <translation>句子的意思</translation>
    </message>
    <message>
        <source>Juste relu</source>
        <translation>剛複習過</translation>
    </message>
    <message>
        <source>Simple lecture, sans note : revient plus tard</source>
        <translation>只是瀏覽、不評分：稍後再出現</translation>
    </message>
    <message>
        <source>Ma langue</source>
        <translation>我的語言</translation>
    </message>
    <message>
        <source>Langue de l'app, des définitions et des traductions</source>
        <translation>App、釋義和翻譯使用的語言</translation>
    </message>
    <message>
        <source>Menus, orlyn, définitions, réponses de l'IA et traductions passent dans cette langue. D'autres langues de traduction peuvent s'ajouter plus bas. Relance Orlyn pour tout mettre à jour.</source>
        <translation>選單、氣泡、釋義、AI 的回答和翻譯都會改用這個語言。其他翻譯語言可以在下方加入。重新啟動 Orlyn 就會全部更新。</translation>
    </message>
    <message>
        <source>C'est quoi</source>
        <translation>這是什麼</translation>
    </message>
    <message>
        <source>Pour comprendre</source>
        <translation>幫助理解</translation>
    </message>
    <message>
        <source>Domaine</source>
        <translation>領域</translation>
    </message>
    <message>
        <source>À relire aujourd'hui</source>
        <translation>今天要複習</translation>
    </message>
    <message>
        <source>À l'aise ?</source>
        <translation>熟不熟？</translation>
    </message>
    <message>
        <source>Touches 1–5 · 0</source>
        <translation>按鍵 1–5 · 0</translation>
    </message>
    <message>
        <source>Traduction vérifiée ou corrigée</source>
        <translation>已確認或修正的翻譯</translation>
    </message>
    <message>
        <source>Revérifier le sens avec l'IA</source>
        <translation>用 AI 重新確認意思</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Sens du mot</source>
        <translation>單字的意思</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Pas de définition pour</source>
        <translation>找不到釋義：</translation>
    </message>
    <message>
        <source>Chine : 1 畝 = 666,7 m²</source>
        <translation>中國：1 畝 = 666.7 m²</translation>
    </message>
    <message>
        <source>Taïwan : 1 甲 ≈ 0,97 ha</source>
        <translation>台灣：1 甲 ≈ 0.97 公頃</translation>
    </message>
    <message>
        <source>Taïwan : 1 台尺 ≈ 30,3 cm</source>
        <translation>台灣：1 台尺 ≈ 30.3 cm</translation>
    </message>
    <message>
        <source>Taïwan : 1 台斤 = 600 g ; Chine : 1 斤 = 500 g</source>
        <translation>台灣：1 台斤 = 600 g；中國：1 斤 = 500 g</translation>
    </message>
    <message>
        <source>Taïwan : 1 兩 = 37,5 g ; Chine : 50 g</source>
        <translation>台灣：1 兩 = 37.5 g；中國：50 g</translation>
    </message>
    <message>
        <source>une place assise</source>
        <translation>一個座位</translation>
    </message>
    <message>
        <source>une chambre</source>
        <translation>一個房間</translation>
    </message>
    <message>
        <source>un studio</source>
        <translation>一間套房</translation>
    </message>
    <message>
        <source>un appartement familial</source>
        <translation>一間家庭式公寓</translation>
    </message>
    <message>
        <source>un terrain de basket</source>
        <translation>一座籃球場</translation>
    </message>
    <message>
        <source>un terrain de foot</source>
        <translation>一座足球場</translation>
    </message>
    <message>
        <source>un petit village</source>
        <translation>一個小村莊</translation>
    </message>
    <message>
        <source>un doigt</source>
        <translation>一根手指</translation>
    </message>
    <message>
        <source>une règle d'écolier</source>
        <translation>一把學生用的尺</translation>
    </message>
    <message>
        <source>une personne</source>
        <translation>一個人</translation>
    </message>
    <message>
        <source>une voiture</source>
        <translation>一輛車</translation>
    </message>
    <message>
        <source>12 minutes à pied</source>
        <translation>走路 12 分鐘</translation>
    </message>
    <message>
        <source>une heure de voiture</source>
        <translation>開車一小時</translation>
    </message>
    <message>
        <source>un œuf</source>
        <translation>一顆蛋</translation>
    </message>
    <message>
        <source>une pomme</source>
        <translation>一顆蘋果</translation>
    </message>
    <message>
        <source>une grande bouteille d'eau</source>
        <translation>一大瓶水</translation>
    </message>
    <message>
        <source>un seau d'eau</source>
        <translation>一桶水</translation>
    </message>
    <message>
        <source>un adulte</source>
        <translation>一個成年人</translation>
    </message>
    <message>
        <source>une cuillère à soupe</source>
        <translation>一湯匙</translation>
    </message>
    <message>
        <source>un verre</source>
        <translation>一杯</translation>
    </message>
    <message>
        <source>une grande bouteille</source>
        <translation>一大瓶</translation>
    </message>
    <message>
        <source>un seau</source>
        <translation>一桶</translation>
    </message>
    <message>
        <source>une baignoire</source>
        <translation>一個浴缸</translation>
    </message>
    <message>
        <source>de</source>
        <translation>的</translation>
    </message>
    <message>
        <source>3 — moyen : même rythme</source>
        <translation>3 — 普通：維持相同節奏</translation>
    </message>
    <message>
        <source>4 — à l'aise : étape suivante</source>
        <translation>4 — 熟：進到下一步</translation>
    </message>
    <message>
        <source>5 — très à l'aise : deux étapes d'un coup</source>
        <translation>5 — 非常熟：一次跳兩步</translation>
    </message>
    <message>
        <source>Accessibilité : autorisée</source>
        <translation>輔助使用：已允許</translation>
    </message>
    <message>
        <source>Accessibilité : pas encore autorisée</source>
        <translation>輔助使用：尚未允許</translation>
    </message>
    <message>
        <source>Ajoute ta clé ChatGPT (OpenAI) dans Réglages → IA.</source>
        <translation>到 設定 → AI 加入你的 ChatGPT（OpenAI）金鑰。</translation>
    </message>
    <message>
        <source>Ajoute ta clé Claude dans Réglages → IA.</source>
        <translation>到 設定 → AI 加入你的 Claude 金鑰。</translation>
    </message>
    <message>
        <source>Aucun mot chinois trouvé.</source>
        <translation>找不到中文單字。</translation>
    </message>
    <message>
        <source>Aucun texte sélectionné.</source>
        <translation>沒有選取任何文字。</translation>
    </message>
    <message>
        <source>Aucune phrase pour ce choix.</source>
        <translation>這個選項沒有句子。</translation>
    </message>
    <message>
        <source>Avec la touche maintenue</source>
        <translation>按住按鍵時</translation>
    </message>
    <message>
        <source>Orlyn a besoin de l'accès « Accessibilité » (Réglages).</source>
        <translation>Orlyn 需要「輔助使用」權限（設定）。</translation>
    </message>
    <message>
        <source>Orlyn activée</source>
        <translation>Orlyn 已開啟</translation>
    </message>
    <message>
        <source>Change le classement, le type, l'œuvre ou le thème.</source>
        <translation>更改排序、類型、作品或主題。</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI)</source>
        <translation>ChatGPT（OpenAI）</translation>
    </message>
    <message>
        <source>Claude (Anthropic)</source>
        <translation>Claude（Anthropic）</translation>
    </message>
    <message>
        <source>Clé API</source>
        <translation>API 金鑰</translation>
    </message>
    <message>
        <source>Clé enregistrée</source>
        <translation>金鑰已儲存</translation>
    </message>
    <message>
        <source>Dictionnaire en cours de chargement… réessaie dans une seconde.</source>
        <translation>辭典載入中…請一秒後再試。</translation>
    </message>
    <message>
        <source>Délai avant la orlyn :</source>
        <translation>氣泡出現前的延遲：</translation>
    </message>
    <message>
        <source>Enregistrement de l'écran : autorisé</source>
        <translation>螢幕錄製：已允許</translation>
    </message>
    <message>
        <source>Hauteur maximale :</source>
        <translation>最大高度：</translation>
    </message>
    <message>
        <source>Hauteur minimale :</source>
        <translation>最小高度：</translation>
    </message>
    <message>
        <source>au plus juste</source>
        <translation>剛好貼合</translation>
    </message>
    <message>
        <source>La orlyn grandit toute seule pour tout montrer, entre ces deux hauteurs.</source>
        <translation>氣泡會在這兩個高度之間自動調整，把內容完整顯示出來。</translation>
    </message>
    <message>
        <source>Largeur :</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Le service a refusé la demande :</source>
        <translation>服務拒絕了請求：</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Pas de connexion internet ou service injoignable.</source>
        <translation>沒有網路連線，或無法連線到服務。</translation>
    </message>
    <message>
        <source>Prête.</source>
        <translation>已就緒。</translation>
    </message>
    <message>
        <source>Réglages de Orlyn</source>
        <translation>Orlyn 設定</translation>
    </message>
    <message>
        <source>Réponse vide.</source>
        <translation>回應是空的。</translation>
    </message>
    <message>
        <source>Taille du texte :</source>
        <translation>文字大小：</translation>
    </message>
    <message>
        <source>Tout afficher</source>
        <translation>全部顯示</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>Un fichier de données était illisible ; une copie a été gardée :</source>
        <translation>有一個資料檔無法讀取；已保留一份副本：</translation>
    </message>
    <message>
        <source>Wikipédia</source>
        <translation>維基百科</translation>
    </message>
    <message>
        <source>de l'écran</source>
        <translation>螢幕的</translation>
    </message>
    <message>
        <source>erreur</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>ou clic sur l'icône</source>
        <translation>或按一下圖示</translation>
    </message>
    <message>
        <source>passé</source>
        <translation>過去</translation>
    </message>
    <message>
        <source>présent</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>une zone de l'écran</source>
        <translation>螢幕區域</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Jaune (Zhongwen)</source>
        <translation>黃色（Zhongwen）</translation>
    </message>
    <message>
        <source>Blanc</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Bleu nuit</source>
        <translation>午夜藍</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>紙張</translation>
    </message>
    <message>
        <source>Présent</source>
        <translation>現在時</translation>
    </message>
    <message>
        <source>Passé composé</source>
        <translation>複合過去時</translation>
    </message>
    <message>
        <source>Imparfait</source>
        <translation>未完成過去時</translation>
    </message>
    <message>
        <source>Futur</source>
        <translation>簡單將來時</translation>
    </message>
    <message>
        <source>Conditionnel</source>
        <translation>條件式</translation>
    </message>
    <message>
        <source>Subjonctif</source>
        <translation>虛擬式</translation>
    </message>
    <message>
        <source>Passé simple</source>
        <translation>簡單過去時</translation>
    </message>
    <message>
        <source>Impératif</source>
        <translation>命令式</translation>
    </message>
    <message>
        <source>Participes</source>
        <translation>分詞</translation>
    </message>
    <message>
        <source>Prétérit</source>
        <translation>一般過去式</translation>
    </message>
    <message>
        <source>Forme progressive</source>
        <translation>進行式</translation>
    </message>
    <message>
        <source>contraction</source>
        <translation>縮合形</translation>
    </message>
    <message>
        <source>j</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Termes</source>
        <translation>用語</translation>
    </message>
    <message>
        <source>Origine</source>
        <translation>字源</translation>
    </message>
    <message>
        <source>Grammaire</source>
        <translation>文法</translation>
    </message>
    <message>
        <source>Nuance</source>
        <translation>語感</translation>
    </message>
    <message>
        <source>Sens littéral</source>
        <translation>字面意思</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>同源詞</translation>
    </message>
    <message>
        <source>Ici</source>
        <translation>這裡</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>例句</translation>
    </message>
    <message>
        <source>Le sens dans cette phrase, la structure, l'expression</source>
        <translation>在這個句子裡的意思、結構、慣用語</translation>
    </message>
    <message>
        <source>Racines, composants, étymologie</source>
        <translation>字根、部件、詞源</translation>
    </message>
    <message>
        <source>Traduire en :</source>
        <translation>翻譯成：</translation>
    </message>
    <message>
        <source>Choisis une langue ci-dessus.</source>
        <translation>請在上方選擇語言。</translation>
    </message>
    <message>
        <source>Joindre ce que Orlyn a fait ces 3 dernières minutes</source>
        <translation>附上 Orlyn 最近 3 分鐘的活動記錄</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>(rien pour l'instant)</source>
        <translation>（目前沒有內容）</translation>
    </message>
    <message>
        <source>Journal des 3 dernières minutes</source>
        <translation>最近 3 分鐘的記錄</translation>
    </message>
    <message>
        <source>Envoyer une fois par semaine des statistiques anonymes (version, langues, compteurs — jamais un mot ni une phrase)</source>
        <translation>每週傳送一次匿名統計資料（版本、語言、計數 — 絕不包含任何單字或句子）</translation>
    </message>
    <message>
        <source>Pour savoir combien de personnes utilisent Orlyn, dans quels pays et pour quelles langues.</source>
        <translation>讓我們知道有多少人在用 Orlyn、來自哪些國家、學哪些語言。</translation>
    </message>
    <message>
        <source>Ce modèle n'existe plus chez le fournisseur : choisis-en un autre dans Réglages → IA → Modèles.</source>
        <translation>供應商已不再提供這個模型：請到 設定 → AI → 模型 選擇其他模型。</translation>
    </message>
    <message>
        <source>Modèle IA mis à jour :</source>
        <translation>AI 模型已更新：</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Charger la liste</source>
        <translation>載入列表</translation>
    </message>
    <message>
        <source>Liste indisponible : vérifie la clé et la connexion.</source>
        <translation>無法取得列表：請檢查金鑰和網路連線。</translation>
    </message>
    <message>
        <source>an</source>
        <translation>年</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>或</translation>
    </message>
    <message>
        <source>Chercher</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Toutes les langues</source>
        <translation>所有語言</translation>
    </message>
    <message>
        <source>%d mots vus</source>
        <translation>看過 %d 個單字</translation>
    </message>
    <message>
        <source>Exporter CSV</source>
        <translation>匯出 CSV</translation>
    </message>
    <message>
        <source>Jours</source>
        <translation>天數</translation>
    </message>
    <message>
        <source>Première fois</source>
        <translation>第一次</translation>
    </message>
    <message>
        <source>Un mot compte comme « vu » quand sa orlyn est restée affichée au moins 1,2 seconde ; un jour = une fois.</source>
        <translation>氣泡顯示至少 1.2 秒，單字就算「看過」；一天只算一次。</translation>
    </message>
    <message>
        <source>Exporté</source>
        <translation>已匯出</translation>
    </message>
    <message>
        <source>Vus</source>
        <translation>看過</translation>
    </message>
    <message>
        <source>Ouvrir la fiche complète</source>
        <translation>打開完整資料卡</translation>
    </message>
    <message>
        <source>rien pour l'instant</source>
        <translation>目前沒有內容</translation>
    </message>
    <message>
        <source>%d questions</source>
        <translation>%d 個問題</translation>
    </message>
    <message>
        <source>IA aujourd'hui</source>
        <translation>今天的 AI 用量</translation>
    </message>
    <message>
        <source>IA ce mois-ci</source>
        <translation>本月的 AI 用量</translation>
    </message>
    <message>
        <source>IA le mois dernier</source>
        <translation>上個月的 AI 用量</translation>
    </message>
    <message>
        <source>Ce que tu consommes (estimation)</source>
        <translation>你的花費（估計）</translation>
    </message>
    <message>
        <source>Ce mois-ci</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Le mois dernier</source>
        <translation>上個月</translation>
    </message>
    <message>
        <source>Calculé avec les prix publics des fournisseurs, à partir de ce que chaque réponse indique. Le chiffre exact est sur leur site.</source>
        <translation>依各供應商公開的價格，根據每次回應提供的資訊計算。確切金額請看他們的網站。</translation>
    </message>
    <message>
        <source>J'apprends</source>
        <translation>我在學</translation>
    </message>
    <message>
        <source>Orlyn traduit seulement vers</source>
        <translation>Orlyn 只會翻譯成</translation>
    </message>
    <message>
        <source>Tes langues</source>
        <translation>你的語言</translation>
    </message>
    <message>
        <source>Mots avec %@</source>
        <translation>含有 %@ 的詞</translation>
    </message>
    <message>
        <source>Les mots du dictionnaire qui contiennent ce caractère, les plus courants d'abord</source>
        <translation>辭典裡含有這個字的詞，最常用的排在前面</translation>
    </message>
    <message>
        <source>Aucun autre mot dans le dictionnaire.</source>
        <translation>辭典裡沒有其他詞。</translation>
    </message>
    <message>
        <source>Ouvrir la fiche</source>
        <translation>打開資料卡</translation>
    </message>
    <message>
        <source>Tout voir (%d)</source>
        <translation>查看全部（%d）</translation>
    </message>
    <message>
        <source>Décoche une langue que tu n'étudies pas : Orlyn ne la lit plus et ne traduit plus vers elle (sauf si c'est ta langue).</source>
        <translation>取消勾選你沒在學的語言：Orlyn 就不會再讀取它，也不會翻譯成它（除非那是你的語言）。</translation>
    </message>
    <message>
        <source>Barre du haut : la glisser déplace la orlyn. Une orlyn de zone (⌃⌥A) déplacée reste affichée.</source>
        <translation>上方橫條：拖移它就能移動氣泡。移動過的區域氣泡（⌃⌥A）會一直顯示。</translation>
    </message>
    <message>
        <source>Œuvre reconnue :</source>
        <translation>已辨識的作品：</translation>
    </message>
    <message>
        <source>reconnue</source>
        <translation>已辨識</translation>
    </message>
    <message>
        <source>Traduite avec le sens choisi pour le mot</source>
        <translation>依照單字所選的意思翻譯</translation>
    </message>
    <message>
        <source>Autres sens</source>
        <translation>其他意思</translation>
    </message>
    <message>
        <source>Gardée</source>
        <translation>已收藏</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Masquer les sous-titres</source>
        <translation>遮住字幕</translation>
    </message>
    <message>
        <source>Révéler (simple cadre)</source>
        <translation>顯示（只留外框）</translation>
    </message>
    <message>
        <source>Verre dépoli</source>
        <translation>毛玻璃</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>1 ligne · toute la largeur</source>
        <translation>1 行 · 全寬</translation>
    </message>
    <message>
        <source>2 lignes · toute la largeur</source>
        <translation>2 行 · 全寬</translation>
    </message>
    <message>
        <source>1 ligne · au centre</source>
        <translation>1 行 · 置中</translation>
    </message>
    <message>
        <source>2 lignes · au centre</source>
        <translation>2 行 · 置中</translation>
    </message>
    <message>
        <source>Remettre à sa place</source>
        <translation>回到原位</translation>
    </message>
    <message>
        <source>Lire la ligne dessous</source>
        <translation>讀取下面那一行</translation>
    </message>
    <message>
        <source>Fermer la bande</source>
        <translation>關閉字幕條</translation>
    </message>
    <message>
        <source>Aucun sous-titre lu sous la bande.</source>
        <translation>字幕條下面沒有讀到字幕。</translation>
    </message>
    <message>
        <source>Clic : lire la ligne dessous · Glisser : déplacer · Bords : taille · Clic droit : options</source>
        <translation>按一下：讀取下面那一行 · 拖移：移動 · 邊緣：調整大小 · 按右鍵：選項</translation>
    </message>
    <message>
        <source>Lecture…</source>
        <translation>讀取中…</translation>
    </message>
    <message>
        <source>clic : lire · survol : voir</source>
        <translation>按一下：讀取 · 滑鼠移過：查看</translation>
    </message>
    <message>
        <source>Bande sous-titres</source>
        <translation>字幕條</translation>
    </message>
    <message>
        <source>Bande sous-titres (masquer / lire)</source>
        <translation>字幕條（遮住 / 讀取）</translation>
    </message>
    <message>
        <source>Bouton de la souris</source>
        <translation>滑鼠按鍵</translation>
    </message>
    <message>
        <source>Bouton du milieu</source>
        <translation>中鍵</translation>
    </message>
    <message>
        <source>Bouton latéral (arrière)</source>
        <translation>側鍵（後退）</translation>
    </message>
    <message>
        <source>Bouton latéral (avant)</source>
        <translation>側鍵（前進）</translation>
    </message>
    <message>
        <source>Aucun (raccourci seulement)</source>
        <translation>無（只用快速鍵）</translation>
    </message>
    <message>
        <source>La bande</source>
        <translation>字幕條</translation>
    </message>
    <message>
        <source>Masque les sous-titres</source>
        <translation>遮住字幕</translation>
    </message>
    <message>
        <source>Les révèle (simple cadre)</source>
        <translation>顯示字幕（只留外框）</translation>
    </message>
    <message>
        <source>Noire (au lieu du verre dépoli)</source>
        <translation>黑色（取代毛玻璃）</translation>
    </message>
    <message>
        <source>Afficher / cacher la bande</source>
        <translation>顯示 / 隱藏字幕條</translation>
    </message>
    <message>
        <source>Pose la bande sur les sous-titres d'une vidéo (YouTube, Netflix, VLC, plein écran compris). Glisser : déplacer · bords : taille (gardée pour chaque écran) · survol : coup d'œil · clic : Orlyn lit la ligne et la traduit · clic droit : tailles prêtes et options.</source>
        <translation>把字幕條放在影片字幕上（YouTube、Netflix、VLC，全螢幕也可以）。拖移：移動 · 邊緣：調整大小（每個螢幕分別記住）· 滑鼠移過：偷看一下 · 按一下：Orlyn 讀取那一行並翻譯 · 按右鍵：預設大小和選項。</translation>
    </message>
    <message>
        <source>Raccourci :</source>
        <translation>快速鍵：</translation>
    </message>
    <message>
        <source>sens n° %d, gardé avec cette phrase</source>
        <translation>第 %d 個意思，已連同這個句子收藏</translation>
    </message>
    <message>
        <source>phrase ajoutée pour Ruzera</source>
        <translation>已加入句子，可以複習了</translation>
    </message>
    <message>
        <source>Avancé : mes unités et ma monnaie</source>
        <translation>進階：我的單位和貨幣</translation>
    </message>
    <message>
        <source>Mes unités</source>
        <translation>我的單位</translation>
    </message>
    <message>
        <source>Automatique (selon ma langue)</source>
        <translation>自動（依我的語言）</translation>
    </message>
    <message>
        <source>Métriques (m, kg, °C)</source>
        <translation>公制（m、kg、°C）</translation>
    </message>
    <message>
        <source>Impériales (ft, lb, °F)</source>
        <translation>英制（ft、lb、°F）</translation>
    </message>
    <message>
        <source>Métriques + impériales</source>
        <translation>公制 + 英制</translation>
    </message>
    <message>
        <source>Métriques + unités de Taïwan (坪, 台斤)</source>
        <translation>公制 + 台灣單位（坪、台斤）</translation>
    </message>
    <message>
        <source>Métriques + unités chinoises (斤, 亩)</source>
        <translation>公制 + 中國單位（斤、畝）</translation>
    </message>
    <message>
        <source>Ma monnaie</source>
        <translation>我的貨幣</translation>
    </message>
    <message>
        <source>Un prix vu à l'écran (300 元, 39 €, $12…) est converti dans ta monnaie, au taux du jour. Hors ligne : le dernier taux connu.</source>
        <translation>螢幕上看到的價格（300 元、39 €、$12…）會依今天的匯率換算成你的貨幣。離線時：使用最後取得的匯率。</translation>
    </message>
    <message>
        <source>€ euro</source>
        <translation>€ 歐元</translation>
    </message>
    <message>
        <source>$ dollar US</source>
        <translation>$ 美元</translation>
    </message>
    <message>
        <source>¥ yuan (Chine)</source>
        <translation>¥ 人民幣（中國）</translation>
    </message>
    <message>
        <source>NT$ dollar de Taïwan</source>
        <translation>NT$ 新台幣</translation>
    </message>
    <message>
        <source>HK$ dollar de Hong Kong</source>
        <translation>HK$ 港幣</translation>
    </message>
    <message>
        <source>円 yen</source>
        <translation>円 日圓</translation>
    </message>
    <message>
        <source>£ livre sterling</source>
        <translation>£ 英鎊</translation>
    </message>
    <message>
        <source>฿ baht</source>
        <translation>฿ 泰銖</translation>
    </message>
    <message>
        <source>₽ rouble</source>
        <translation>₽ 盧布</translation>
    </message>
    <message>
        <source>₩ won</source>
        <translation>₩ 韓元</translation>
    </message>
    <message>
        <source>franc suisse</source>
        <translation>瑞士法郎</translation>
    </message>
    <message>
        <source>C$ dollar canadien</source>
        <translation>C$ 加幣</translation>
    </message>
    <message>
        <source>A$ dollar australien</source>
        <translation>A$ 澳幣</translation>
    </message>
    <message>
        <source>S$ dollar de Singapour</source>
        <translation>S$ 新加坡幣</translation>
    </message>
    <message>
        <source>Le chinois</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Le thaï</source>
        <translation>泰文</translation>
    </message>
    <message>
        <source>Le russe</source>
        <translation>俄文</translation>
    </message>
    <message>
        <source>se lit en maintenant la touche</source>
        <translation>按住按鍵就能讀取</translation>
    </message>
    <message>
        <source>n'est pas dans « Tes langues » : Réglages → Langues</source>
        <translation>不在「你的語言」裡：設定 → 語言</translation>
    </message>
    <message>
        <source>%d mots ont changé de couleur</source>
        <translation>%d 個單字換了顏色</translation>
    </message>
    <message>
        <source>Astuces selon la couleur</source>
        <translation>依顏色的小技巧</translation>
    </message>
    <message>
        <source>🟠 🟡 : pinyin et sens cachés · 🟢 🔵 : phrase à trou ou écoute d'abord</source>
        <translation>🟠 🟡：隱藏拼音和意思 · 🟢 🔵：填空句或先聽音</translation>
    </message>
    <message>
        <source>Jeter</source>
        <translation>丟掉</translation>
    </message>
    <message>
        <source>Ne plus revoir ce mot : je le connais, ou il n'est pas utile</source>
        <translation>不再複習這個單字：我已經會了，或是用不到</translation>
    </message>
    <message>
        <source>Je le connais</source>
        <translation>我已經會了</translation>
    </message>
    <message>
        <source>Pas utile : sortir de la révision</source>
        <translation>用不到：移出複習</translation>
    </message>
    <message>
        <source>Phrase coupée</source>
        <translation>句子已切分</translation>
    </message>
    <message>
        <source>Mot sorti de la révision</source>
        <translation>單字已移出複習</translation>
    </message>
    <message>
        <source>1 — raté : revient dans 10 minutes, une couleur en moins</source>
        <translation>1 — 答錯：10 分鐘後再出現，顏色退一級</translation>
    </message>
    <message>
        <source>2 — pas très à l'aise : revient demain, une couleur en moins</source>
        <translation>2 — 不太熟：明天再出現，顏色退一級</translation>
    </message>
    <message>
        <source>Écoute, comprends, puis Espace pour voir la phrase</source>
        <translation>聽一聽、想一想，再按空白鍵查看句子</translation>
    </message>
    <message>
        <source>Clique entre deux mots pour couper (✂︎ = conseillé) :</source>
        <translation>按一下兩個詞之間來切分（✂︎ = 建議位置）：</translation>
    </message>
    <message>
        <source>Couper ici</source>
        <translation>在這裡切分</translation>
    </message>
    <message>
        <source>Couper la phrase</source>
        <translation>切分句子</translation>
    </message>
    <message>
        <source>Phrase trop longue : la couper en deux cartes plus faciles</source>
        <translation>句子太長：切成兩張比較簡單的卡片</translation>
    </message>
    <message>
        <source>nouveau</source>
        <translation>新的</translation>
    </message>
    <message>
        <source>fragile</source>
        <translation>不穩</translation>
    </message>
    <message>
        <source>en cours</source>
        <translation>學習中</translation>
    </message>
    <message>
        <source>ça vient</source>
        <translation>漸入佳境</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>穩固</translation>
    </message>
    <message>
        <source>acquis</source>
        <translation>已掌握</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 分鐘</translation>
    </message>
    <message>
        <source>demain</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>dans %d j</source>
        <translation>%d 天後</translation>
    </message>
    <message>
        <source>longue</source>
        <translation>長句</translation>
    </message>
    <message>
        <source>Wiktionnaire</source>
        <translation>維基詞典</translation>
    </message>
    <message>
        <source>Déjà gardé : la catégorie sera remplacée.</source>
        <translation>已經收藏過：分類會被取代。</translation>
    </message>
    <message>
        <source>catégorie (ex. sport, cuisine, travail)</source>
        <translation>分類（例：運動、料理、工作）</translation>
    </message>
    <message>
        <source>Garder</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Gardé</source>
        <translation>已收藏</translation>
    </message>
    <message>
        <source>Rien pour l'instant.</source>
        <translation>目前還沒有內容。</translation>
    </message>
    <message>
        <source>Autres traductions</source>
        <translation>其他翻譯</translation>
    </message>
    <message>
        <source>%@, par l'anglais</source>
        <translation>%@，經由英語</translation>
    </message>
    <message>
        <source>Verre (translucide, clair ou sombre comme le bureau)</source>
        <translation>玻璃（半透明，淺色或深色隨桌面）</translation>
    </message>
    <message>
        <source>Rouvre la phrase pour garder ce mot</source>
        <translation>重新打開句子，才能收藏這個單字</translation>
    </message>
    <message>
        <source>Déjà gardé</source>
        <translation>已經收藏</translation>
    </message>
    <message>
        <source>Gardé dans Mes mots</source>
        <translation>已收藏到「我的單字」</translation>
    </message>
    <message>
        <source>Morceaux</source>
        <translation>片段</translation>
    </message>
    <message>
        <source>Plus petits morceaux</source>
        <translation>更小的片段</translation>
    </message>
    <message>
        <source>Garder ce morceau dans mes mots</source>
        <translation>把這個片段收藏到我的單字</translation>
    </message>
    <message>
        <source>Garder le texte avec cette traduction</source>
        <translation>連同這個翻譯收藏文字</translation>
    </message>
    <message>
        <source>élément de mot</source>
        <translation>構詞成分</translation>
    </message>
    <message>
        <source>Exemples :</source>
        <translation>例句：</translation>
    </message>
    <message>
        <source>La phrase où tu as trouvé le mot : affichée, ou cachée jusqu'au clic</source>
        <translation>你發現這個單字的句子：直接顯示，或按一下才顯示</translation>
    </message>
    <message>
        <source>Clic sur la carte : l'étape suivante (contexte, pinyin, sens…)</source>
        <translation>按一下卡片：下一步（情境、拼音、意思…）</translation>
    </message>
    <message>
        <source>Carte révisée en avance : 3, 4 et 5 gardent sa couleur (c'est le temps entre deux bonnes réponses qui la fait monter).</source>
        <translation>提前複習的卡片：3、4 和 5 會維持原本的顏色（顏色要升級，靠的是兩次答對之間隔了多久）。</translation>
    </message>
    <message>
        <source>Sous chaque bouton : quand la carte reviendra.</source>
        <translation>每個按鈕下方：卡片何時再出現。</translation>
    </message>
    <message>
        <source>Clic sur la carte = étape suivante</source>
        <translation>按一下卡片 = 下一步</translation>
    </message>
    <message>
        <source>%d cartes attendent les jours suivants (40 anciennes + 10 nouvelles par jour au plus).</source>
        <translation>還有 %d 張卡片排在接下來的日子（每天最多 40 張舊卡 + 10 張新卡）。</translation>
    </message>
    <message>
        <source>contexte caché : clic sur la carte</source>
        <translation>情境已隱藏：按一下卡片</translation>
    </message>
    <message>
        <source>Tri éclair</source>
        <translation>快速分類</translation>
    </message>
    <message>
        <source>%d triés · %d restants</source>
        <translation>已分類 %d 個 · 剩下 %d 個</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Je connais</source>
        <translation>我會了</translation>
    </message>
    <message>
        <source>À apprendre</source>
        <translation>要學</translation>
    </message>
    <message>
        <source>Pas utile</source>
        <translation>用不到</translation>
    </message>
    <message>
        <source>« À apprendre » : le mot passe en tête des nouvelles cartes (10 par jour). « Je connais » : il ne revient que dans un an.</source>
        <translation>「要學」：單字會排到新卡片的最前面（每天 10 張）。「我會了」：一年後才會再出現。</translation>
    </message>
    <message>
        <source>Tous les nouveaux mots sont triés.</source>
        <translation>所有新單字都分類好了。</translation>
    </message>
    <message>
        <source>Revenir à Ruzera</source>
        <translation>回到複習</translation>
    </message>
    <message>
        <source>forme du dictionnaire</source>
        <translation>辭典原形</translation>
    </message>
    <message>
        <source>Si c'est de l'argent (£)</source>
        <translation>如果是錢（£）</translation>
    </message>
    <message>
        <source>Orlyn est prête.</source>
        <translation>Orlyn 準備好了。</translation>
    </message>
    <message>
        <source>Survole un mot, n'importe où : la orlyn s'ouvre.</source>
        <translation>把滑鼠移到任何地方的單字上，氣泡就會出現。</translation>
    </message>
    <message>
        <source>allume ou éteint Orlyn</source>
        <translation>開啟或關閉 Orlyn</translation>
    </message>
    <message>
        <source>Le reste se découvre en lisant. Orlyn te proposera le guide de temps en temps.</source>
        <translation>其他功能就邊讀邊發現吧。Orlyn 偶爾會提醒你看看使用指南。</translation>
    </message>
    <message>
        <source>Voir le guide</source>
        <translation>查看使用指南</translation>
    </message>
    <message>
        <source>Fermer la orlyn (sauf orlyn épinglée). Le clic ne touche pas ce qui est dessous.</source>
        <translation>關閉氣泡（已釘選的除外）。這次點按不會影響下方的內容。</translation>
    </message>
    <message>
        <source>Clic droit</source>
        <translation>按右鍵</translation>
    </message>
    <message>
        <source>Garder le mot (★) : clic droit sur la orlyn, ou tap à deux doigts sur le pavé</source>
        <translation>收藏單字（★）：在氣泡上按右鍵，或在觸控式軌跡板上用雙指點一下</translation>
    </message>
    <message>
        <source>Phrase à trou</source>
        <translation>填空句</translation>
    </message>
    <message>
        <source>Montrer la phrase où tu as trouvé le mot, avec un trou à la place du caractère</source>
        <translation>顯示你發現這個單字的句子，並把那個字挖空</translation>
    </message>
    <message>
        <source>Je note moi-même</source>
        <translation>我自己評分</translation>
    </message>
    <message>
        <source>Décoché : Orlyn note à ta place (juste = Bien, faux = À revoir) et tu passes au suivant d'une touche.</source>
        <translation>取消勾選：Orlyn 幫你評分（答對 = 良好，答錯 = 重來），按一個鍵就到下一題。</translation>
    </message>
    <message>
        <source>Je ne sais pas du tout</source>
        <translation>我完全不知道</translation>
    </message>
    <message>
        <source>Pas grave, la voilà :</source>
        <translation>沒關係，答案在這裡：</translation>
    </message>
    <message>
        <source>Noté :</source>
        <translation>評分：</translation>
    </message>
    <message>
        <source>Voir %d de plus</source>
        <translation>再看 %d 個</translation>
    </message>
    <message>
        <source>Ouvrir le tableau de mes mots…</source>
        <translation>打開我的單字表格…</translation>
    </message>
    <message>
        <source>30 lignes à la fois, tri par colonne, fiche d'un mot en cliquant dessus.</source>
        <translation>一次顯示 30 行，可依欄位排序，按一下單字就能看到它的資料卡。</translation>
    </message>
    <message>
        <source>Les 10 derniers mots gardés</source>
        <translation>最近收藏的 10 個單字</translation>
    </message>
    <message>
        <source>Sans catégorie</source>
        <translation>未分類</translation>
    </message>
    <message>
        <source>Source inconnue</source>
        <translation>來源不明</translation>
    </message>
    <message>
        <source>Récents</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Par #</source>
        <translation>依 #</translation>
    </message>
    <message>
        <source>Par source</source>
        <translation>依來源</translation>
    </message>
    <message>
        <source>Orlyn éteinte</source>
        <translation>Orlyn 已關閉</translation>
    </message>
    <message>
        <source>(⌥X allume ou éteint)</source>
        <translation>（⌥X 開啟或關閉）</translation>
    </message>
    <message>
        <source>Lire</source>
        <translation>朗讀</translation>
    </message>
    <message>
        <source>Garder le mot affiché</source>
        <translation>收藏顯示的單字</translation>
    </message>
    <message>
        <source>Garder le texte surligné</source>
        <translation>收藏反白文字</translation>
    </message>
    <message>
        <source>Garder le texte surligné (avec une catégorie)</source>
        <translation>收藏反白文字（加上分類）</translation>
    </message>
    <message>
        <source>Ruzera…</source>
        <translation>複習…</translation>
    </message>
    <message>
        <source>à relire</source>
        <translation>待複習</translation>
    </message>
    <message>
        <source>Mes surlignés…</source>
        <translation>我的反白段落…</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Surlignés</source>
        <translation>反白段落</translation>
    </message>
    <message>
        <source>surlignés</source>
        <translation>個反白段落</translation>
    </message>
    <message>
        <source>Aucun surligné ici.</source>
        <translation>這裡沒有反白段落。</translation>
    </message>
    <message>
        <source>Garder ce surlignage</source>
        <translation>收藏這段反白文字</translation>
    </message>
    <message>
        <source>Surligne d'abord un texte, puis ⌥D</source>
        <translation>先反白一段文字，再按 ⌥D</translation>
    </message>
    <message>
        <source>Tes textes surlignés et gardés avec ⌥D (surligne un texte dans n'importe quelle app, puis ⌥D).</source>
        <translation>你用 ⌥D 收藏的反白文字（在任何 app 裡反白一段文字，再按 ⌥D）。</translation>
    </message>
    <message>
        <source>⌥D garde un texte surligné (Réglages → 📌 Surlignés).</source>
        <translation>⌥D 可收藏反白文字（設定 → 📌 反白段落）。</translation>
    </message>
    <message>
        <source>Ouvrir dans Mes mots…</source>
        <translation>在「我的單字」中打開…</translation>
    </message>
    <message>
        <source>C'est la bonne traduction : la mettre en premier et garder le mot (c'est celle de Ruzera)</source>
        <translation>這才是正確的翻譯：把它排到第一個並收藏單字（也就是「複習」用的翻譯）</translation>
    </message>
    <message>
        <source>Traduction secondaire : la mettre en premier et garder le mot</source>
        <translation>次要翻譯：把它排到第一個並收藏單字</translation>
    </message>
    <message>
        <source>Pour avoir une clé Claude :
1. Crée un compte sur la console d'Anthropic.
2. Ajoute du crédit (Billing).
3. Crée une clé (API Keys → Create Key).
4. Copie la clé et colle-la ici.</source>
        <translation>取得 Claude 金鑰：
1. 在 Anthropic 主控台建立帳號。
2. 儲值額度（Billing）。
3. 建立金鑰（API Keys → Create Key）。
4. 複製金鑰，貼到這裡。</translation>
    </message>
    <message>
        <source>Ouvrir la console d'Anthropic</source>
        <translation>打開 Anthropic 主控台</translation>
    </message>
    <message>
        <source>Pour avoir une clé ChatGPT :
1. Crée un compte sur la plateforme d'OpenAI.
2. Ajoute du crédit (Billing).
3. Crée une clé (API keys → Create new secret key).
4. Copie la clé et colle-la ici.</source>
        <translation>取得 ChatGPT 金鑰：
1. 在 OpenAI 平台建立帳號。
2. 儲值額度（Billing）。
3. 建立金鑰（API keys → Create new secret key）。
4. 複製金鑰，貼到這裡。</translation>
    </message>
    <message>
        <source>Ouvrir la plateforme d'OpenAI</source>
        <translation>打開 OpenAI 平台</translation>
    </message>
    <message>
        <source>Pour avoir une clé DeepSeek :
1. Crée un compte sur la plateforme de DeepSeek.
2. Ajoute du crédit (Top up).
3. Crée une clé (API keys → Create new API key).
4. Copie la clé et colle-la ici.</source>
        <translation>取得 DeepSeek 金鑰：
1. 在 DeepSeek 平台建立帳號。
2. 儲值額度（Top up）。
3. 建立金鑰（API keys → Create new API key）。
4. 複製金鑰，貼到這裡。</translation>
    </message>
    <message>
        <source>Ouvrir la plateforme de DeepSeek</source>
        <translation>打開 DeepSeek 平台</translation>
    </message>
    <message>
        <source>Un fichier de données est illisible et n'a pas pu être mis de côté ; il ne sera pas modifié :</source>
        <translation>有一個資料檔無法讀取，也無法移到一旁；它不會被更動：</translation>
    </message>
    <message>
        <source>Les mots gardés ne peuvent pas être enregistrés ; ils restent en mémoire et seront enregistrés dès que possible :</source>
        <translation>收藏的單詞無法儲存；它們暫存在記憶體中，一有可能就會儲存：</translation>
    </message>
    <message>
        <source>Le journal des mots ne peut pas être enregistré ; il reste en mémoire et sera enregistré dès que possible :</source>
        <translation>單詞日誌無法儲存；它暫存在記憶體中，一有可能就會儲存：</translation>
    </message>
    <message>
        <source>Non enregistré : gardé jusqu'à la fermeture seulement</source>
        <translation>未儲存：僅保留到程式關閉</translation>
    </message>
    <message>
        <source>Définition non enregistrée : gardée jusqu'à la fermeture seulement</source>
        <translation>釋義未儲存：僅保留到程式關閉</translation>
    </message>
    <message>
        <source>Les réglages ne peuvent pas être enregistrés ; ils restent en mémoire et seront enregistrés dès que possible :</source>
        <translation>設定無法儲存；它們暫存在記憶體中，一有可能就會儲存：</translation>
    </message>
    <message>
        <source>IA Orlyn</source>
        <translation>Orlyn AI</translation>
    </message>
    <message>
        <source>Modèle local, hors ligne</source>
        <translation>本機模型，離線</translation>
    </message>
    <message>
        <source>Le modèle local n'est pas disponible sur cet ordinateur : choisis Claude ou DeepSeek dans Réglages → IA.</source>
        <translation>本機模型在這台電腦上無法使用：請在 設定 → AI 中選擇 Claude 或 DeepSeek。</translation>
    </message>
    <message>
        <source>Seulement avec Alt maintenue (le clic du milieu reste libre pour les liens)</source>
        <translation>只在按住 Alt 時（中鍵仍可用來開啟連結）</translation>
    </message>
    <message>
        <source>Sous Linux, le clic du milieu colle la sélection et ouvre les liens dans un nouvel onglet : par défaut, le bouton n'agit donc qu'avec Alt maintenue.</source>
        <translation>在 Linux 上，中鍵會貼上選取的文字，並在新分頁中開啟連結：因此預設只有按住 Alt 時該按鈕才起作用。</translation>
    </message>
    <message>
        <source>%d mot(s) retiré(s)</source>
        <translation>已移除 %d 個單字</translation>
    </message>
    <message>
        <source>La révision par cartes arrive bientôt.</source>
        <translation>卡片複習即將推出。</translation>
    </message>
    <message>
        <source>Trier les nouveaux mots : 1 je connais · 2 à apprendre · 3 pas utile</source>
        <translation>分類新單字：1 我會了 · 2 要學 · 3 用不到</translation>
    </message>
    <message>
        <source>Passage supprimé</source>
        <translation>已刪除這段</translation>
    </message>
    <message>
        <source>Dernière fois</source>
        <translation>最後一次</translation>
    </message>
    <message>
        <source>Export impossible :</source>
        <translation>無法匯出：</translation>
    </message>
    <message>
        <source>Sons : espeak-ng (GPL)</source>
        <translation>音檔：espeak-ng（GPL）</translation>
    </message>
    <message>
        <source>3 exemples s'affichent, puis « + d'exemples ». Les traductions absentes du corpus sont faites par le serveur de traduction local.</source>
        <translation>先顯示 3 個例句，然後是「+ 更多例句」。語料庫中沒有的翻譯由本機翻譯伺服器完成。</translation>
    </message>
    <message>
        <source>Afficher Orlyn dans la barre des tâches</source>
        <translation>在工作列中顯示 Orlyn</translation>
    </message>
    <message>
        <source>Aider Orlyn à s'améliorer ?</source>
        <translation>幫助 Orlyn 變得更好嗎？</translation>
    </message>
    <message>
        <source>Alt maintenue 0,6 s, orlyn ouverte : garder le mot (★)</source>
        <translation>氣泡開著時按住 Alt 0.6 秒：保存這個詞（★）</translation>
    </message>
    <message>
        <source>Automatique (celle du système)</source>
        <translation>自動（跟隨系統）</translation>
    </message>
    <message>
        <source>Automatique (icône du programme)</source>
        <translation>自動（程式圖示）</translation>
    </message>
    <message>
        <source>Automatique (langue du système)</source>
        <translation>自動（系統語言）</translation>
    </message>
    <message>
        <source>Dictionnaires du bureau (français, anglais)</source>
        <translation>桌面辭典（法語、英語）</translation>
    </message>
    <message>
        <source>Définitions : installe un dictionnaire dictd de cette langue (paquets dict-freedict-…) ; Orlyn le trouve tout seul. Traductions : installe la langue sur le serveur de traduction local.</source>
        <translation>釋義：安裝這個語言的 dictd 辭典（dict-freedict-… 套件），Orlyn 會自己找到。翻譯：在本機翻譯伺服器上安裝這個語言。</translation>
    </message>
    <message>
        <source>Fermer la orlyn : Alt seul, un appui bref</source>
        <translation>關閉氣泡：單獨短按 Alt</translation>
    </message>
    <message>
        <source>Garder le mot (★) : Alt et Super ensemble, sans autre touche</source>
        <translation>保存這個詞（★）：同時按 Alt 和 Super，不按其他鍵</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Anglais : installe dict-wn ou dict-gcide, Orlyn le trouve tout seul. Français : Debian n'a pas de dictionnaire dictd du français seul ; installe dict-freedict-fra-eng et choisis-le dans la page Français.</source>
        <translation>英語：安裝 dict-wn 或 dict-gcide，Orlyn 會自己找到。法語：Debian 沒有單獨的法語 dictd 辭典；請安裝 dict-freedict-fra-eng，並在「法語」頁中選擇它。</translation>
    </message>
    <message>
        <source>La mise à jour montre le dossier de la nouvelle version : lance son installateur, puis relance Orlyn.</source>
        <translation>更新會打開新版本所在的資料夾：執行其中的安裝程式，然後重新啟動 Orlyn。</translation>
    </message>
    <message>
        <source>La orlyn apparaît avec le sens, la prononciation et des exemples. L'icône Orlyn de la zone de notification : un clic = les Réglages ; ⌥X allume ou éteint Orlyn.</source>
        <translation>氣泡會顯示詞義、發音和例句。通知區域裡的 Orlyn 圖示：按一下 = 設定；⌥X 開啟或關閉 Orlyn。</translation>
    </message>
    <message>
        <source>Le bureau le demande une seule fois : allume l'accessibilité (Paramètres → Accessibilité, ou la commande gsettings set org.gnome.desktop.interface toolkit-accessibility true).</source>
        <translation>桌面只問一次：開啟輔助使用（設定 → 輔助使用，或執行指令 gsettings set org.gnome.desktop.interface toolkit-accessibility true）。</translation>
    </message>
    <message>
        <source>Lecture de l'écran : impossible dans cette session (zones d'écran, sous-titres) : elle demande une session X11.</source>
        <translation>螢幕讀取：在此工作階段中無法使用（螢幕區域、字幕）：需要 X11 工作階段。</translation>
    </message>
    <message>
        <source>Les fenêtres et la zone de notification changent tout de suite ; le menu des applications garde l'icône installée.</source>
        <translation>視窗和通知區域會立即改變；應用程式選單仍使用已安裝的圖示。</translation>
    </message>
    <message>
        <source>Maj</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Non merci</source>
        <translation>不了，謝謝</translation>
    </message>
    <message>
        <source>Oui, j'aide</source>
        <translation>好的，我來幫忙</translation>
    </message>
    <message>
        <source>Ouvrir Orlyn automatiquement à l'ouverture de session</source>
        <translation>登入時自動開啟 Orlyn</translation>
    </message>
    <message>
        <source>Pense à installer le thaï sur le serveur de traduction local.</source>
        <translation>記得在本機翻譯伺服器上安裝泰語。</translation>
    </message>
    <message>
        <source>Pour mettre à jour : installe le nouveau paquet, ou dépose la nouvelle version dans le dossier ~/Applications/Orlyn. Le numéro ci-dessus doit augmenter.</source>
        <translation>更新方法：安裝新的套件，或把新版本放進資料夾 ~/Applications/Orlyn。上面的編號應該會變大。</translation>
    </message>
    <message>
        <source>Pour traduire les phrases et les définitions des autres langues : le serveur de traduction local, à l'adresse choisie dans les réglages.</source>
        <translation>用於翻譯其他語言的句子和釋義：本機翻譯伺服器，位址在設定中選擇。</translation>
    </message>
    <message>
        <source>Quand Orlyn est quittée, ⌥X ne marche plus (l'app n'est plus là pour l'entendre). Pour la rouvrir d'un raccourci : dans les réglages du clavier de ton bureau, lie la commande « orlyn » à une touche.</source>
        <translation>結束 Orlyn 後，⌥X 就不起作用了（程式不在執行，聽不到它）。想用快速鍵重新開啟：在桌面的鍵盤設定裡，把指令「orlyn」綁定到一個鍵。</translation>
    </message>
    <message>
        <source>Ton message</source>
        <translation>你的留言</translation>
    </message>
    <message>
        <source>Traductions hors ligne avec le serveur de traduction local (LibreTranslate). Ajoute ses langues une fois ; la vérification ci-dessous dit ce qu'il sait faire.</source>
        <translation>使用本機翻譯伺服器（LibreTranslate）進行離線翻譯。只需加入一次它的語言；下面的檢查會告訴你它能做什麼。</translation>
    </message>
    <message>
        <source>Tu peux changer d'avis dans Réglages → Compte.</source>
        <translation>你可以在 設定 → 帳戶 中改變主意。</translation>
    </message>
    <message>
        <source>Une fois par semaine, Orlyn envoie des chiffres anonymes : version, langues, outils utilisés, lectures d'écran ratées. Jamais un mot ni une phrase que tu lis.</source>
        <translation>Orlyn 每週傳送一次匿名數據：版本、語言、用過的工具、失敗的螢幕讀取。絕不傳送你讀的任何詞或句子。</translation>
    </message>
    <message>
        <source>Une question, une idée ? Écris-nous : on répond en moins de 24 heures.</source>
        <translation>有問題或想法？寫信給我們：我們會在 24 小時內回覆。</translation>
    </message>
    <message>
        <source>Voix plus naturelle : installe une voix de speech-dispatcher pour le chinois (par exemple RHVoice ou espeak-ng avec mbrola). Orlyn la prend toute seule.</source>
        <translation>更自然的語音：為中文安裝一個 speech-dispatcher 語音（例如 RHVoice，或 espeak-ng 加 mbrola），Orlyn 會自動使用。</translation>
    </message>
    <message>
        <source>Zoom de l'écran : garder la orlyn à sa taille normale</source>
        <translation>螢幕縮放：讓氣泡保持正常大小</translation>
    </message>
    <message>
        <source>corriger les bugs plus vite</source>
        <translation>更快地修正錯誤</translation>
    </message>
    <message>
        <source>dans la zone de notification : un clic = les Réglages, clic droit = le menu.</source>
        <translation>在通知區域：按一下 = 設定，按右鍵 = 選單。</translation>
    </message>
    <message>
        <source>mieux trier ton vocabulaire et mieux compter tes mots</source>
        <translation>更好地整理你的詞彙、統計你的單字</translation>
    </message>
    <message>
        <source>rendre la lecture d'écran (OCR) plus juste</source>
        <translation>讓螢幕讀取（OCR）更準確</translation>
    </message>
    <message>
        <source>Taux du %@</source>
        <translation>匯率日期：%@</translation>
    </message>
    <message>
        <source>Agrandir la carte</source>
        <translation>放大地圖</translation>
    </message>
    <message>
        <source>Réduire la carte</source>
        <translation>縮小地圖</translation>
    </message>
    <message>
        <source>Aucun mot à exporter dans ces langues.</source>
        <translation>這些語言中沒有可匯出的詞。</translation>
    </message>
    <message>
        <source>Fichiers écrits :</source>
        <translation>已寫入的檔案：</translation>
    </message>
    <message>
        <source>Non :</source>
        <translation>不對：</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>打開資料夾</translation>
    </message>
    <message>
        <source>Voir les %d nouveaux mots</source>
        <translation>查看 %d 個新詞</translation>
    </message>
    <message>
        <source>Il faut 4 mots gardés (☆) de la même langue et de la même longueur pour s'entraîner au sens : il en manque encore %d.</source>
        <translation>練習詞義需要 4 個同一語言、同樣長度的收藏詞（☆）：還差 %d 個。</translation>
    </message>
    <message>
        <source>Tes mots gardés n'ont pas encore de sens à demander : garde-les avec leur traduction, ou choisis « Tous mes mots ».</source>
        <translation>收藏的詞還沒有可問的詞義：收藏時帶上翻譯，或選擇「我的所有單字」。</translation>
    </message>
    <message>
        <source>Configuration à distance (version minimale, fonctions en pause, message)</source>
        <translation>遠端設定（最低版本、暫停的功能、訊息）</translation>
    </message>
    <message>
        <source>Hors ligne (serveur de traduction local)</source>
        <translation>離線（本機翻譯伺服器）</translation>
    </message>
    <message>
        <source>Le serveur de traduction local ne traduit pas vers toutes ces langues.</source>
        <translation>本機翻譯伺服器無法翻譯成所有這些語言。</translation>
    </message>
    <message>
        <source>Exemples : WordNet (Princeton)</source>
        <translation>例句：WordNet（普林斯頓大學）</translation>
    </message>
    <message>
        <source>Recherche du lieu…</source>
        <translation>正在查找地點…</translation>
    </message>
    <message>
        <source>Dictionnaire chinois introuvable ou illisible : la lecture du chinois est désactivée.</source>
        <translation>找不到中文詞典或無法讀取：已停用中文讀取。</translation>
    </message>
    <message>
        <source>Formes</source>
        <translation>詞形</translation>
    </message>
    <message>
        <source>Présent parfait</source>
        <translation>現在完成式</translation>
    </message>
    <message>
        <source>infinitif : %@</source>
        <translation>不定式：%@</translation>
    </message>
    <message>
        <source>prétérit : %@</source>
        <translation>過去式：%@</translation>
    </message>
    <message>
        <source>participe passé : %@</source>
        <translation>過去分詞：%@</translation>
    </message>
    <message>
        <source>forme en -ing : %@</source>
        <translation>-ing 形式：%@</translation>
    </message>
    <message>
        <source>3e personne : %@</source>
        <translation>第三人稱單數：%@</translation>
    </message>
    <message>
        <source>%d mot à relire aujourd'hui — menu Orlyn → Mes mots → Ruzera</source>
        <translation>今天有 %d 個詞要複習 — Orlyn 選單 → 我的單字 → 複習</translation>
    </message>
    <message>
        <source>COD</source>
        <translation>直接受詞</translation>
    </message>
    <message>
        <source>COI</source>
        <translation>間接受詞</translation>
    </message>
    <message>
        <source>adverbial</source>
        <translation>副詞性</translation>
    </message>
    <message>
        <source>complément</source>
        <translation>受詞</translation>
    </message>
    <message>
        <source>contracté</source>
        <translation>縮合</translation>
    </message>
    <message>
        <source>coordination</source>
        <translation>並列</translation>
    </message>
    <message>
        <source>défini</source>
        <translation>定冠詞</translation>
    </message>
    <message>
        <source>démonstratif</source>
        <translation>指示</translation>
    </message>
    <message>
        <source>féminin pluriel</source>
        <translation>陰性複數</translation>
    </message>
    <message>
        <source>féminin</source>
        <translation>陰性</translation>
    </message>
    <message>
        <source>indéfini pluriel</source>
        <translation>不定複數</translation>
    </message>
    <message>
        <source>indéfini</source>
        <translation>不定</translation>
    </message>
    <message>
        <source>interrogatif</source>
        <translation>疑問</translation>
    </message>
    <message>
        <source>masculin pluriel</source>
        <translation>陽性複數</translation>
    </message>
    <message>
        <source>masculin</source>
        <translation>陽性</translation>
    </message>
    <message>
        <source>négation</source>
        <translation>否定</translation>
    </message>
    <message>
        <source>personnel sujet</source>
        <translation>主詞</translation>
    </message>
    <message>
        <source>personnel</source>
        <translation>人稱</translation>
    </message>
    <message>
        <source>pluriel</source>
        <translation>複數</translation>
    </message>
    <message>
        <source>possessif</source>
        <translation>物主</translation>
    </message>
    <message>
        <source>relatif</source>
        <translation>關係</translation>
    </message>
    <message>
        <source>réfléchi</source>
        <translation>反身</translation>
    </message>
    <message>
        <source>salutation / politesse</source>
        <translation>問候 / 禮貌用語</translation>
    </message>
    <message>
        <source>subordination</source>
        <translation>從屬</translation>
    </message>
    <message>
        <source>tonique</source>
        <translation>重讀</translation>
    </message>
    <message>
        <source>masculin ou féminin</source>
        <translation>陽性或陰性</translation>
    </message>
    <message>
        <source>présent 3e p.</source>
        <translation>第三人稱</translation>
    </message>
    <message>
        <source>polonais</source>
        <translation>波蘭語</translation>
    </message>
    <message>
        <source>mots-vus</source>
        <translation>見過的詞</translation>
    </message>
    <message>
        <source>n'est pas gardé : aucun dictionnaire ne le connaît (ni sens, ni traduction, ni lecture)</source>
        <translation>未收藏：沒有詞典收錄它（無釋義、無翻譯、無讀音）</translation>
    </message>
    <message>
        <source>%d mot t'attend aujourd'hui</source>
        <translation>今天有 %d 個詞在等你</translation>
    </message>
</context>
</TS>
