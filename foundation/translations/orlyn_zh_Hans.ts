<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="fr_FR">
<context>
    <name>EditMenu</name>
    <message>
        <source>Annuler</source>
        <translation>撤销</translation>
    </message>
</context>
<context>
    <name>Orlyn</name>
    <message>
        <source>Le démarrage automatique n'a pas pu être changé : le dossier ~/.config/autostart n'est pas modifiable.</source>
        <translation>无法更改开机自动启动：文件夹 ~/.config/autostart 不可写。</translation>
    </message>
    <message>
        <source>La clé n'a pas pu être enregistrée : l'ancienne est gardée.</source>
        <translation>密钥未能保存：已保留原来的密钥。</translation>
    </message>
    <message>
        <source>Ce qui est envoyé à l'IA : le mot et sa phrase quand tu ouvres un onglet (C'est quoi ?, Grammaire…) ; la phrase ou le paragraphe que tu analyses dans le panneau de phrase et les cartes de révision ; tes mots gardés, pour les classer par thèmes de vocabulaire, peu après que tu les gardes. Tes clés restent dans le trousseau du bureau.</source>
        <translation>发送给 AI 的内容：打开标签页（这是什么？、语法…）时的单词及其句子；在句子面板和复习卡片中分析的句子或段落；你收藏的单词（收藏后不久，用于归入词汇主题）。你的密钥保存在桌面的密钥环中。</translation>
    </message>
    <message>
        <source>Gratuit, hors ligne, rien ne quitte ton ordinateur : un serveur de modèles sur cet ordinateur qui parle l'interface d'OpenAI, à l'adresse 127.0.0.1:11434.</source>
        <translation>免费、离线，任何内容都不会离开你的电脑：本机上使用 OpenAI 接口的模型服务器，地址为 127.0.0.1:11434。</translation>
    </message>
    <message>
        <source>Aucun serveur de modèles ne répond à l'adresse 127.0.0.1:11434.</source>
        <translation>地址 127.0.0.1:11434 上没有模型服务器响应。</translation>
    </message>
    <message>
        <source>Crée une clé sur le site du service (un peu de crédit suffit), puis colle-la ici.</source>
        <translation>在该服务的网站上创建密钥（少量余额即可），然后粘贴到这里。</translation>
    </message>
    <message>
        <source>Ouvrir la page des clés</source>
        <translation>打开密钥页面</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>dans 1 an</source>
        <translation>1 年后</translation>
    </message>
    <message>
        <source>puis une fois par an (acquis)</source>
        <translation>之后每年一次（已掌握）</translation>
    </message>
    <message>
        <source>jours</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Prochaine révision : %@</source>
        <translation>下次复习：%@</translation>
    </message>
    <message>
        <source>Une fois par an pour vérifier · prochaine : %@</source>
        <translation>每年检查一次 · 下次：%@</translation>
    </message>
    <message>
        <source>Niveau %d sur %d</source>
        <translation>第 %d 级（共 %d 级）</translation>
    </message>
    <message>
        <source>Nouveau : pas encore relu</source>
        <translation>新：还没复习过</translation>
    </message>
    <message>
        <source>à relire maintenant</source>
        <translation>现在该复习了</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Tu as déjà envoyé beaucoup de messages aujourd'hui : réessaie demain.</source>
        <translation>你今天已经发了很多消息，明天再试吧。</translation>
    </message>
    <message>
        <source>Pas envoyé : vérifie ta connexion à Internet.</source>
        <translation>没有发出去：请检查你的网络连接。</translation>
    </message>
    <message>
        <source>Envoyé, merci ! On lit tout.</source>
        <translation>已发送，谢谢！每条我们都会看。</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Envoi…</source>
        <translation>正在发送…</translation>
    </message>
    <message>
        <source>Préparer un e-mail à la place</source>
        <translation>改为写一封电子邮件</translation>
    </message>
    <message>
        <source>Peut contenir du texte lu à l'écran.</source>
        <translation>可能包含从屏幕上读取的文字。</translation>
    </message>
    <message>
        <source>Jusqu'à 3 images. Tu peux aussi les glisser ici.</source>
        <translation>最多 3 张图片。也可以直接拖到这里。</translation>
    </message>
    <message>
        <source>Choisir une image…</source>
        <translation>选择图片…</translation>
    </message>
    <message>
        <source>Capturer une zone</source>
        <translation>截取屏幕区域</translation>
    </message>
    <message>
        <source>Envoyer une idée ou un problème…</source>
        <translation>发送建议或问题…</translation>
    </message>
    <message>
        <source>Dis-nous ce qui ne marche pas ou ce qui pourrait être mieux. Une phrase suffit ; une capture aide beaucoup.</source>
        <translation>告诉我们哪里不好用，或者哪里可以做得更好。一句话就够了；附上截图会很有帮助。</translation>
    </message>
    <message>
        <source>Une idée, un problème ?</source>
        <translation>有建议或遇到问题？</translation>
    </message>
    <message>
        <source>Pour cette démo, il faut des mots chinois gardés (☆).</source>
        <translation>这个演示需要先收藏（☆）一些中文单词。</translation>
    </message>
    <message>
        <source>Aucun de tes mots chinois gardés ne peut encore être demandé dans cette démo.</source>
        <translation>你收藏的中文单词暂时还没有能在这个演示里提问的。</translation>
    </message>
    <message>
        <source>Quel mot entends-tu ?</source>
        <translation>你听到的是哪个词？</translation>
    </message>
    <message>
        <source>Démo · mots</source>
        <translation>演示 · 单词</translation>
    </message>
    <message>
        <source>Dictionnaire intégré : Wiktionnaire (polonais → anglais), hors ligne. Les lettres ą ć ę ł ń ó ś ź ż disent tout de suite que c'est du polonais.</source>
        <translation>内置词典：维基词典（波兰语 → 英语），离线可用。看到字母 ą ć ę ł ń ó ś ź ż 就能马上知道是波兰语。</translation>
    </message>
    <message>
        <source>Polonais</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>La phrase envoyée à l'IA. Si elle est coupée ou fausse, l'explication peut l'être aussi.</source>
        <translation>发送给 AI 的句子。如果句子被截断或有误，解释也可能出错。</translation>
    </message>
    <message>
        <source>Phrase lue :</source>
        <translation>读取到的句子：</translation>
    </message>
    <message>
        <source>Passage déjà gardé avec ⌥D. Clic : Mes surlignés.</source>
        <translation>这段文字已用 ⌥D 保存过。点击：我的划线。</translation>
    </message>
    <message>
        <source>%@ est surchargé en ce moment. Réessaie dans une minute, ou choisis une autre IA dans Réglages → IA.</source>
        <translation>%@ 目前负载过高。请一分钟后再试，或在设置 → AI 中换一个 AI。</translation>
    </message>
    <message>
        <source>DeepSeek : ta clé · la moins chère (marche aussi en Chine)</source>
        <translation>DeepSeek：你的密钥 · 最便宜（在中国也能用）</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI) : ta clé · plus chère</source>
        <translation>ChatGPT（OpenAI）：你的密钥 · 较贵</translation>
    </message>
    <message>
        <source>Claude (Anthropic) : ta clé · la plus précise, plus chère</source>
        <translation>Claude（Anthropic）：你的密钥 · 最准确，较贵</translation>
    </message>
    <message>
        <source>Deux doigts sur la orlyn : vers la droite = ★, vers la gauche = retirer le ★, vers le haut = fermer (orlyn tout en bas)</source>
        <translation>在气泡上双指滑动：向右 = ★，向左 = 取消 ★，向上 = 关闭（气泡滚到最底部时）</translation>
    </message>
    <message>
        <source>Pas encore gardé</source>
        <translation>尚未收藏</translation>
    </message>
    <message>
        <source>Garder ce caractère dans Mes mots</source>
        <translation>把这个字收藏到“我的单词”</translation>
    </message>
    <message>
        <source>auj.</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>%d nouveaux · ☆ %d</source>
        <translation>新 %d 个 · ☆ %d</translation>
    </message>
    <message>
        <source>objectif ☆</source>
        <translation>☆ 目标</translation>
    </message>
    <message>
        <source>☆ gardés</source>
        <translation>已收藏 ☆</translation>
    </message>
    <message>
        <source>mots nouveaux</source>
        <translation>新词</translation>
    </message>
    <message>
        <source>Ruzera quand même</source>
        <translation>仍然复习</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Tes mots ☆ reviennent au bon moment, dans leur phrase, pour rester en mémoire.</source>
        <translation>你收藏的 ☆ 单词会在合适的时候带着原句再次出现，帮你牢牢记住。</translation>
    </message>
    <message>
        <source>Rien à relire aujourd'hui 🎉</source>
        <translation>今天没有要复习的 🎉</translation>
    </message>
    <message>
        <source>%d mots t'attendent aujourd'hui</source>
        <translation>今天有 %d 个词等你复习</translation>
    </message>
    <message>
        <source>objectif du jour atteint !</source>
        <translation>今日目标已完成！</translation>
    </message>
    <message>
        <source>objectif du jour</source>
        <translation>今日目标</translation>
    </message>
    <message>
        <source>Ordre des mots, natures, prépositions, temps : les bases de chaque langue, hors ligne.</source>
        <translation>语序、词性、介词、时态：每种语言的基础知识，离线可用。</translation>
    </message>
    <message>
        <source>Ma définition :</source>
        <translation>我的释义：</translation>
    </message>
    <message>
        <source>ta définition, en quelques mots</source>
        <translation>用几个词写下你的释义</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Ajouter ma définition</source>
        <translation>添加我的释义</translation>
    </message>
    <message>
        <source>Ma définition gardée</source>
        <translation>已保存我的释义</translation>
    </message>
    <message>
        <source>Autorise Orlyn à lire l'écran.</source>
        <translation>请允许 Orlyn 读取屏幕。</translation>
    </message>
    <message>
        <source>Autoriser…</source>
        <translation>允许…</translation>
    </message>
    <message>
        <source>La carte reste jusqu'à l'autorisation.</source>
        <translation>授权之前，这张卡片会一直显示。</translation>
    </message>
    <message>
        <source>Survole un mot, n'importe où : la orlyn s'ouvre. Essaie ici :</source>
        <translation>把鼠标悬停在任意位置的单词上，气泡就会弹出。在这里试试：</translation>
    </message>
    <message>
        <source>Envie d'en voir plus ? Le guide : clic droit sur l'icône Orlyn → Aide → Guide et astuces</source>
        <translation>想了解更多？看看指南：右键点击 Orlyn 图标 → 帮助 → 指南与技巧</translation>
    </message>
    <message>
        <source>activée (clic : Réglages · clic droit : menu · ⌥X : éteindre)</source>
        <translation>已开启（点击：设置 · 右键点击：菜单 · ⌥X：关闭）</translation>
    </message>
    <message>
        <source>désactivée (clic : Réglages · clic droit : menu · ⌥X : allumer)</source>
        <translation>已关闭（点击：设置 · 右键点击：菜单 · ⌥X：开启）</translation>
    </message>
    <message>
        <source>Autorise Orlyn à lire l'écran (clic → Autoriser)</source>
        <translation>请允许 Orlyn 读取屏幕（点击 → 允许）</translation>
    </message>
    <message>
        <source>Sans elle, Orlyn ne peut pas lire le texte sous la souris : rien ne s'ouvre au survol.</source>
        <translation>没有这项权限，Orlyn 就读不到鼠标下的文字：悬停时什么都不会弹出。</translation>
    </message>
    <message>
        <source>Le français</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>L'anglais</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Réglages → Langues</source>
        <translation>设置 → 语言</translation>
    </message>
    <message>
        <source>Guide et astuces : clic droit sur l'icône Orlyn → Aide</source>
        <translation>指南与技巧：右键点击 Orlyn 图标 → 帮助</translation>
    </message>
    <message>
        <source>Nous écrire…</source>
        <translation>联系我们…</translation>
    </message>
    <message>
        <source>Nous écrire</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>👆👆👆</source>
        <translation>👆👆👆</translation>
    </message>
    <message>
        <source>Tap à trois doigts sur le pavé, n'importe où : garder le mot (★) et fermer la orlyn</source>
        <translation>在触控板任意位置三指轻点：收藏单词（★）并关闭气泡</translation>
    </message>
    <message>
        <source>%d jours d'affilée</source>
        <translation>连续 %d 天</translation>
    </message>
    <message>
        <source>Unités et monnaies</source>
        <translation>单位和货币</translation>
    </message>
    <message>
        <source>Orlyn note à ma place</source>
        <translation>由 Orlyn 替我评分</translation>
    </message>
    <message>
        <source>%d mots aujourd'hui</source>
        <translation>今天 %d 个单词</translation>
    </message>
    <message>
        <source>Décomposition de chaque caractère — clic : tout voir (onglet Origine)</source>
        <translation>每个字的拆解 — 点击：查看全部（词源标签页）</translation>
    </message>
    <message>
        <source>Garder le mot affiché (☆)</source>
        <translation>收藏当前显示的单词（☆）</translation>
    </message>
    <message>
        <source>Survole d'abord un mot</source>
        <translation>先把鼠标悬停在一个单词上</translation>
    </message>
    <message>
        <source>Ouvrir dans Plans</source>
        <translation>在“地图”中打开</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>换算</translation>
    </message>
    <message>
        <source>Il faut les taux du jour : connecte-toi à Internet une fois, puis reviens.</source>
        <translation>需要当天的汇率：请先联网一次，然后再回来。</translation>
    </message>
    <message>
        <source>Quel caractère entends-tu ?</source>
        <translation>你听到的是哪个字？</translation>
    </message>
    <message>
        <source>Combien ça fait ?</source>
        <translation>换算下来是多少？</translation>
    </message>
    <message>
        <source>Réécouter</source>
        <translation>再听一遍</translation>
    </message>
    <message>
        <source>Aussi :</source>
        <translation>另见：</translation>
    </message>
    <message>
        <source>dans ta monnaie</source>
        <translation>换算成你的货币</translation>
    </message>
    <message>
        <source>en %@</source>
        <translation>以 %@ 计</translation>
    </message>
    <message>
        <source>Chercher un mot, une phrase, une traduction</source>
        <translation>搜索单词、句子或翻译</translation>
    </message>
    <message>
        <source>Clique sur le titre d'une colonne pour ranger.</source>
        <translation>点击列标题即可排序。</translation>
    </message>
    <message>
        <source>La phrase d'où il vient</source>
        <translation>它所在的原句</translation>
    </message>
    <message>
        <source>À revoir</source>
        <translation>重来</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>Bien</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Facile</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>%d min</source>
        <translation>%d 分钟</translation>
    </message>
    <message>
        <source>%d j</source>
        <translation>%d 天</translation>
    </message>
    <message>
        <source>Répétition espacée</source>
        <translation>间隔重复</translation>
    </message>
    <message>
        <source>Souvent gardés</source>
        <translation>经常收藏</translation>
    </message>
    <message>
        <source>Les plus fragiles</source>
        <translation>最容易忘</translation>
    </message>
    <message>
        <source>Répétition espacée : les mots à revoir aujourd'hui d'abord. Souvent gardés : ceux que tu croises souvent mais oublies.</source>
        <translation>间隔重复：先复习今天到期的单词。经常收藏：你经常遇到却总是忘记的单词。</translation>
    </message>
    <message>
        <source>Son du mot</source>
        <translation>单词发音</translation>
    </message>
    <message>
        <source>Je m'en souvenais :</source>
        <translation>我记得：</translation>
    </message>
    <message>
        <source>%d mots</source>
        <translation>%d 个单词</translation>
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
        <translation>发现日期</translation>
    </message>
    <message>
        <source>Encore une série</source>
        <translation>再来一组</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>La bonne réponse :</source>
        <translation>正确答案：</translation>
    </message>
    <message>
        <source>Le sens</source>
        <translation>词义</translation>
    </message>
    <message>
        <source>Le son</source>
        <translation>发音</translation>
    </message>
    <message>
        <source>Les mots ratés reviennent dans 10 min dans Ruzera.</source>
        <translation>答错的单词会在 10 分钟后出现在“复习”中。</translation>
    </message>
    <message>
        <source>Les plus vus</source>
        <translation>最常见</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Où</source>
        <translation>出处</translation>
    </message>
    <message>
        <source>Où je l'ai vu</source>
        <translation>在哪里看到的</translation>
    </message>
    <message>
        <source>Parfait !</source>
        <translation>完美！</translation>
    </message>
    <message>
        <source>Presque !</source>
        <translation>差一点！</translation>
    </message>
    <message>
        <source>Prononciation</source>
        <translation>发音</translation>
    </message>
    <message>
        <source>Quel mot veut dire…</source>
        <translation>哪个词的意思是…</translation>
    </message>
    <message>
        <source>Ranger par :</source>
        <translation>排序方式：</translation>
    </message>
    <message>
        <source>S'entraîner sur cette liste</source>
        <translation>用这个列表练习</translation>
    </message>
    <message>
        <source>Suivant</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Sur ta liste : %d mots</source>
        <translation>你的列表：%d 个单词</translation>
    </message>
    <message>
        <source>Tous mes mots</source>
        <translation>我的全部单词</translation>
    </message>
    <message>
        <source>Trouvé le</source>
        <translation>发现于</translation>
    </message>
    <message>
        <source>Vu</source>
        <translation>看过</translation>
    </message>
    <message>
        <source>bientôt</source>
        <translation>即将</translation>
    </message>
    <message>
        <source>dans ta phrase</source>
        <translation>在你的句子里</translation>
    </message>
    <message>
        <source>dans tes mots</source>
        <translation>在你的单词里</translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>se ressemble</source>
        <translation>相似</translation>
    </message>
    <message>
        <source>Écrire</source>
        <translation>填写</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>书籍</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>网页</translation>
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
        <translation>地标</translation>
    </message>
    <message>
        <source>Plat</source>
        <translation>菜肴</translation>
    </message>
    <message>
        <source>Événement</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Chengyu : origine et sens de chaque caractère</source>
        <translation>成语：每个字的来源和含义</translation>
    </message>
    <message>
        <source>Mise à jour nécessaire</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>Cette version de Orlyn n'est plus prise en charge. Installe la dernière version.</source>
        <translation>这个版本的 Orlyn 已不再受支持。请安装最新版本。</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>L'IA est en pause pour le moment. Réessaie plus tard.</source>
        <translation>AI 暂时停用。请稍后再试。</translation>
    </message>
    <message>
        <source>Fonction en pause pour le moment.</source>
        <translation>此功能暂时停用。</translation>
    </message>
    <message>
        <source>Crédits</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Les dictionnaires sous licence CC BY-SA restent libres : tu peux les réutiliser aux mêmes conditions. Merci à leurs auteurs.</source>
        <translation>采用 CC BY-SA 许可的词典依然是自由的：你可以在相同条件下再利用它们。感谢各位作者。</translation>
    </message>
    <message>
        <source>Statistiques anonymes</source>
        <translation>匿名统计</translation>
    </message>
    <message>
        <source>Copier mes statistiques</source>
        <translation>复制我的统计数据</translation>
    </message>
    <message>
        <source>n'est pas dans le dictionnaire</source>
        <translation>不在词典中</translation>
    </message>
    <message>
        <source>Contexte : général</source>
        <translation>语境：通用</translation>
    </message>
    <message>
        <source>Contexte</source>
        <translation>语境</translation>
    </message>
    <message>
        <source>Texte général</source>
        <translation>通用文本</translation>
    </message>
    <message>
        <source>Taper un contexte (film, série, livre…)…</source>
        <translation>输入语境（电影、剧集、书籍…）…</translation>
    </message>
    <message>
        <source>Qu'est-ce qui ne va pas ? (facultatif)</source>
        <translation>哪里不对？（可选）</translation>
    </message>
    <message>
        <source>Redemander</source>
        <translation>重新提问</translation>
    </message>
    <message>
        <source>Erreur ? Redemander</source>
        <translation>有错？重新提问</translation>
    </message>
    <message>
        <source>La réponse est fausse : elle est oubliée (termes compris) et l'IA recommence avec un modèle plus solide.</source>
        <translation>答案有误：这条回答会被丢弃（包括其中的术语），AI 会换一个更强的模型重新回答。</translation>
    </message>
    <message>
        <source>Terme de l'œuvre déjà en mémoire (Réglages → Mots → Termes des œuvres)</source>
        <translation>作品术语已记住（设置 → 单词 → 作品术语）</translation>
    </message>
    <message>
        <source>Garder cette structure dans mes mots</source>
        <translation>把这个句型收藏到我的单词</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>短语</translation>
    </message>
    <message>
        <source>Annuler la saisie (Échap)</source>
        <translation>取消输入（Esc）</translation>
    </message>
    <message>
        <source>Garder cette expression dans mes mots</source>
        <translation>把这个短语收藏到我的单词</translation>
    </message>
    <message>
        <source>Traduction choisie</source>
        <translation>已选译法</translation>
    </message>
    <message>
        <source>Proposer une autre traduction</source>
        <translation>提供另一种翻译</translation>
    </message>
    <message>
        <source>Autres versions :</source>
        <translation>其他译法：</translation>
    </message>
    <message>
        <source>Choisir cette traduction</source>
        <translation>选择这个翻译</translation>
    </message>
    <message>
        <source>Supprimer cette traduction</source>
        <translation>删除这个翻译</translation>
    </message>
    <message>
        <source>Autre traduction</source>
        <translation>其他翻译</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>versions</source>
        <translation>种译法</translation>
    </message>
    <message>
        <source>＋ propose ta traduction · clic sur une autre version = la choisir · ✕ ou 🗑 = supprimer (l'IA ne la réapprendra pas).</source>
        <translation>＋ 提交你的翻译 · 点击其他译法 = 选用它 · ✕ 或 🗑 = 删除（AI 不会再学回来）。</translation>
    </message>
    <message>
        <source>Garder ce terme dans mes mots</source>
        <translation>把这个术语收藏到我的单词</translation>
    </message>
    <message>
        <source>Termes des œuvres</source>
        <translation>作品术语</translation>
    </message>
    <message>
        <source>Oublier ce terme</source>
        <translation>忘记这个术语</translation>
    </message>
    <message>
        <source>Appris automatiquement quand une source est choisie (orlyn Traduire → 🎬 Source). Clique sur un emoji pour le changer.</source>
        <translation>选择来源后自动学习（翻译气泡 → 🎬 来源）。点击 emoji 即可更换。</translation>
    </message>
    <message>
        <source>Changer l'emoji (⌃⌘Espace pour la liste des emojis)</source>
        <translation>更换 emoji（按 ⌃⌘空格键打开 emoji 列表）</translation>
    </message>
    <message>
        <source>Structure enregistrée</source>
        <translation>句型已保存</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>句型</translation>
    </message>
    <message>
        <source>Garder cette traduction avec la phrase (favoris)</source>
        <translation>把这个翻译连同句子一起收藏（收藏夹）</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Classificateur</source>
        <translation>量词</translation>
    </message>
    <message>
        <source>Pour compter ce mot, on dit :</source>
        <translation>数这个东西时要说：</translation>
    </message>
    <message>
        <source>ex. L'Attaque des Titans</source>
        <translation>例如《进击的巨人》</translation>
    </message>
    <message>
        <source>D'où vient ce texte ? (film, série, livre, jeu…) L'IA utilisera les termes officiels de l'œuvre et les retiendra.</source>
        <translation>这段文字出自哪里？（电影、剧集、书籍、游戏…）AI 会使用作品的官方译名和术语，并记住它们。</translation>
    </message>
    <message>
        <source>Langues que j'apprends</source>
        <translation>我在学的语言</translation>
    </message>
    <message>
        <source>Désactivée : Orlyn ignore cette langue.</source>
        <translation>已关闭：Orlyn 忽略这种语言。</translation>
    </message>
    <message>
        <source>Activée : Orlyn traduit cette langue.</source>
        <translation>已开启：Orlyn 会翻译这种语言。</translation>
    </message>
    <message>
        <source>Garder cette phrase (avec les mots enregistrés)</source>
        <translation>收藏这个句子（连同已保存的单词）</translation>
    </message>
    <message>
        <source>Phrase enregistrée</source>
        <translation>句子已保存</translation>
    </message>
    <message>
        <source>Phrase retirée</source>
        <translation>句子已移除</translation>
    </message>
    <message>
        <source>Traduire une zone de l'écran (image, vidéo…)</source>
        <translation>翻译屏幕区域（图片、视频…）</translation>
    </message>
    <message>
        <source>Aucun texte trouvé dans la zone.</source>
        <translation>该区域内没有找到文字。</translation>
    </message>
    <message>
        <source>Voir sur la carte</source>
        <translation>在地图上查看</translation>
    </message>
    <message>
        <source>IA Orlyn ne répond pas pour le moment. Réessaie dans un instant.</source>
        <translation>Orlyn AI 暂时没有响应。请稍后再试。</translation>
    </message>
    <message>
        <source>IA (C'est quoi, Grammaire, Synonymes, Corriger)</source>
        <translation>AI（是什么、语法、近义词、纠错）</translation>
    </message>
    <message>
        <source>Quelle IA pour les explications (onglets C'est quoi ?, Grammaire… de la orlyn)</source>
        <translation>解释用哪个 AI（气泡中的“是什么？”、“语法”等标签页）</translation>
    </message>
    <message>
        <source>Traduire, C'est quoi ?, Grammaire (structure, mots clés) et Corriger ta propre phrase.</source>
        <translation>翻译、是什么？、语法（结构、关键词），还能纠正你自己写的句子。</translation>
    </message>
    <message>
        <source>Repères simplifiés. Pour analyser une phrase précise : onglet Grammaire.</source>
        <translation>简化的要点。要分析具体的句子，请用“语法”标签页。</translation>
    </message>
    <message>
        <source>Synonymes</source>
        <translation>近义词</translation>
    </message>
    <message>
        <source>Contraires</source>
        <translation>反义词</translation>
    </message>
    <message>
        <source>Synonymes et contraires</source>
        <translation>近义词和反义词</translation>
    </message>
    <message>
        <source>Définition en chinois</source>
        <translation>中文释义</translation>
    </message>
    <message>
        <source>📖 Pour la définition en chinois : ajoute un dictionnaire chinois au format dictd dans /usr/share/dictd, avec « 现代汉语 » (简) ou « 國語辭典 » (繁) dans son nom.</source>
        <translation>📖 如需中文释义：请在 /usr/share/dictd 中添加一部 dictd 格式的中文词典，名称中含有“现代汉语”（简）或“國語辭典”（繁）。</translation>
    </message>
    <message>
        <source>Ouvrir l'article</source>
        <translation>打开词条</translation>
    </message>
    <message>
        <source>Mots à retenir</source>
        <translation>要记住的单词</translation>
    </message>
    <message>
        <source>Ouvrir la orlyn de ce mot</source>
        <translation>打开这个单词的气泡</translation>
    </message>
    <message>
        <source>Garder ce mot</source>
        <translation>收藏这个单词</translation>
    </message>
    <message>
        <source>La phrase</source>
        <translation>句子</translation>
    </message>
    <message>
        <source>Inverser l'ordre : le mot d'abord, ou la phrase d'abord</source>
        <translation>调换顺序：先看单词，或先看句子</translation>
    </message>
    <message>
        <source>Touches</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Touches de réponse, comme dans Anki (les chiffres 1 à 4 marchent toujours)</source>
        <translation>回答按键，和 Anki 一样（数字 1 到 4 始终可用）</translation>
    </message>
    <message>
        <source>Le son vient après Le sens : réussis d'abord tes mots dans 🎯 Le sens (ou relis-les jusqu'à 🟠), ils arrivent ensuite ici.</source>
        <translation>“发音”排在“词义”之后：先在 🎯 词义 中答对你的单词（或复习到 🟠），它们才会出现在这里。</translation>
    </message>
    <message>
        <source>Les plus gardés</source>
        <translation>收藏最多</translation>
    </message>
    <message>
        <source>Clique sur un mot : sa fiche complète s'ouvre dessous.</source>
        <translation>点击一个单词，它的完整词条会在下方打开。</translation>
    </message>
    <message>
        <source>vu %d×</source>
        <translation>看过 %d 次</translation>
    </message>
    <message>
        <source>gardé %d×</source>
        <translation>收藏 %d 次</translation>
    </message>
    <message>
        <source>relu %d×</source>
        <translation>复习 %d 次</translation>
    </message>
    <message>
        <source>Lieu introuvable (il faut une connexion Internet).</source>
        <translation>找不到这个地点（需要网络连接）。</translation>
    </message>
    <message>
        <source>Copié</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>aujourd'hui</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>nouveaux</source>
        <translation>新词</translation>
    </message>
    <message>
        <source>consultés</source>
        <translation>已查看</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Objectif : favoris ☆ par jour</source>
        <translation>目标：每天收藏 ☆ 的个数</translation>
    </message>
    <message>
        <source>désactivé</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>Les mots apparaîtront ici dès que tu en auras survolé.</source>
        <translation>你悬停查看过单词后，它们就会出现在这里。</translation>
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
        <translation>连续天数</translation>
    </message>
    <message>
        <source>Aller plus loin</source>
        <translation>进阶</translation>
    </message>
    <message>
        <source>Orlyn marche déjà sans rien installer. Ces étapes rendent les fiches plus riches.</source>
        <translation>Orlyn 无需安装任何东西就能用。完成这些步骤，词条内容会更丰富。</translation>
    </message>
    <message>
        <source>Langues de traduction hors ligne</source>
        <translation>离线翻译语言</translation>
    </message>
    <message>
        <source>Ajoute une clé dans l'onglet IA. Facultatif.</source>
        <translation>在 AI 标签页中添加密钥。可选。</translation>
    </message>
    <message>
        <source>article</source>
        <translation>冠词</translation>
    </message>
    <message>
        <source>Son automatique activé</source>
        <translation>自动发音已开启</translation>
    </message>
    <message>
        <source>Son automatique désactivé</source>
        <translation>自动发音已关闭</translation>
    </message>
    <message>
        <source>Comment le faire</source>
        <translation>怎么发</translation>
    </message>
    <message>
        <source>Piège fréquent</source>
        <translation>常见误区</translation>
    </message>
    <message>
        <source>avant</source>
        <translation>前</translation>
    </message>
    <message>
        <source>arrière</source>
        <translation>后</translation>
    </message>
    <message>
        <source>lèvres arrondies</source>
        <translation>圆唇</translation>
    </message>
    <message>
        <source>lèvres étirées</source>
        <translation>展唇</translation>
    </message>
    <message>
        <source>Schéma de profil de la bouche</source>
        <translation>口腔侧面示意图</translation>
    </message>
    <message>
        <source>Position de la langue pour cette voyelle</source>
        <translation>这个元音的舌位</translation>
    </message>
    <message>
        <source>Clique un son pour sa fiche</source>
        <translation>点击一个音查看说明</translation>
    </message>
    <message>
        <source>Son seul</source>
        <translation>单独发音</translation>
    </message>
    <message>
        <source>Écouter le mot exemple</source>
        <translation>朗读例词</translation>
    </message>
    <message>
        <source>Pas encore de fiche pour ce symbole.</source>
        <translation>这个符号还没有说明。</translation>
    </message>
    <message>
        <source>Ouvrir une nouvelle fiche</source>
        <translation>打开新词条</translation>
    </message>
    <message>
        <source>Langue des définitions</source>
        <translation>释义语言</translation>
    </message>
    <message>
        <source>Langue de l'app (automatique)</source>
        <translation>App 语言（自动）</translation>
    </message>
    <message>
        <source>Celle du dictionnaire (sans traduire)</source>
        <translation>词典原文（不翻译）</translation>
    </message>
    <message>
        <source>Définition traduite de</source>
        <translation>释义译自</translation>
    </message>
    <message>
        <source>Voir l'original</source>
        <translation>查看原文</translation>
    </message>
    <message>
        <source>Voir la traduction</source>
        <translation>查看译文</translation>
    </message>
    <message>
        <source>français</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>anglais</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>chinois</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>japonais</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>russe</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>thaï</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>nom propre</source>
        <translation>专有名词</translation>
    </message>
    <message>
        <source>préfixe</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>suffixe</source>
        <translation>后缀</translation>
    </message>
    <message>
        <source>nom</source>
        <translation>名词</translation>
    </message>
    <message>
        <source>verbe</source>
        <translation>动词</translation>
    </message>
    <message>
        <source>adjectif</source>
        <translation>形容词</translation>
    </message>
    <message>
        <source>adverbe</source>
        <translation>副词</translation>
    </message>
    <message>
        <source>pronom</source>
        <translation>代词</translation>
    </message>
    <message>
        <source>déterminant</source>
        <translation>限定词</translation>
    </message>
    <message>
        <source>préposition</source>
        <translation>介词</translation>
    </message>
    <message>
        <source>conjonction</source>
        <translation>连词</translation>
    </message>
    <message>
        <source>interjection</source>
        <translation>感叹词</translation>
    </message>
    <message>
        <source>particule</source>
        <translation>助词</translation>
    </message>
    <message>
        <source>nombre</source>
        <translation>数词</translation>
    </message>
    <message>
        <source>classificateur</source>
        <translation>量词</translation>
    </message>
    <message>
        <source>cl.</source>
        <translation>量词</translation>
    </message>
    <message>
        <source>expression</source>
        <translation>短语</translation>
    </message>
    <message>
        <source>nom masculin</source>
        <translation>阳性名词</translation>
    </message>
    <message>
        <source>nom féminin</source>
        <translation>阴性名词</translation>
    </message>
    <message>
        <source>Japonais</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Russe</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Caractères chinois seuls (sans kana) : lire comme</source>
        <translation>纯汉字（不含假名）时读作</translation>
    </message>
    <message>
        <source>Un texte avec des kana (ひらがな / カタカナ) est toujours lu en japonais. Le bouton ⇄ en haut de la orlyn change aussi ce choix.</source>
        <translation>含有假名（ひらがな / カタカナ）的文字始终按日语读取。气泡顶部的 ⇄ 按钮也可以切换这个选项。</translation>
    </message>
    <message>
        <source>Mauvaise langue ? Ruzera ce mot dans l'autre langue (gardé jusqu'au prochain changement)</source>
        <translation>语言不对？按另一种语言重新读这个词（保持到下次切换）</translation>
    </message>
    <message>
        <source>Pas de définition dans cette langue</source>
        <translation>这种语言中没有释义</translation>
    </message>
    <message>
        <source>gardé jusqu'au prochain changement</source>
        <translation>保持到下次切换</translation>
    </message>
    <message>
        <source>Transparence (flou derrière la orlyn)</source>
        <translation>透明度（气泡背后的模糊效果）</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Dossier des mises à jour introuvable (~/Applications/Orlyn).</source>
        <translation>找不到更新文件夹（~/Applications/Orlyn）。</translation>
    </message>
    <message>
        <source>Nouvelle version disponible</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>installée</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Orlyn est à jour</source>
        <translation>Orlyn 已是最新版本</translation>
    </message>
    <message>
        <source>rapport d'erreur</source>
        <translation>错误报告</translation>
    </message>
    <message>
        <source>Mises à jour</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Vérifier les mises à jour</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Mettre à jour maintenant</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Vérifier les mises à jour…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Signaler un problème…</source>
        <translation>报告问题…</translation>
    </message>
    <message>
        <source>menu Orlyn → Mettre à jour</source>
        <translation>Orlyn 菜单 → 更新</translation>
    </message>
    <message>
        <source>Icône de l'app</source>
        <translation>App 图标</translation>
    </message>
    <message>
        <source>Icône</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Orlyn — orlyn de nuit</source>
        <translation>Orlyn — 夜间气泡</translation>
    </message>
    <message>
        <source>Phrase surlignée</source>
        <translation>划线的句子</translation>
    </message>
    <message>
        <source>Écouter</source>
        <translation>朗读</translation>
    </message>
    <message>
        <source>Corriger</source>
        <translation>纠错</translation>
    </message>
    <message>
        <source>L'IA d'Apple n'est pas disponible.</source>
        <translation>Apple 智能不可用。</translation>
    </message>
    <message>
        <source>Exporter ici</source>
        <translation>导出到这里</translation>
    </message>
    <message>
        <source>Quels mots ?</source>
        <translation>哪些单词？</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>时间段</translation>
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
        <translation>最近 7 天</translation>
    </message>
    <message>
        <source>30 derniers jours</source>
        <translation>最近 30 天</translation>
    </message>
    <message>
        <source>Choisir les dates…</source>
        <translation>选择日期…</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>从</translation>
    </message>
    <message>
        <source>Au</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Un fichier par langue</source>
        <translation>每种语言一个文件</translation>
    </message>
    <message>
        <source>mot(s)…</source>
        <translation>个单词…</translation>
    </message>
    <message>
        <source>Supprimer ces</source>
        <translation>删除这</translation>
    </message>
    <message>
        <source>mots</source>
        <translation>个单词</translation>
    </message>
    <message>
        <source>Supprimer ces mots ?</source>
        <translation>删除这些单词？</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>mots seront retirés (langues et période choisies). Exporte-les d'abord si tu veux les garder.</source>
        <translation>个单词将被移除（所选语言和时间段）。如果想保留，请先导出。</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Vérifier les langues de traduction</source>
        <translation>检查翻译语言</translation>
    </message>
    <message>
        <source>Chaque traduction a besoin des DEUX langues téléchargées (ex. chinois → français : chinois + français).</source>
        <translation>每次翻译都需要下载“两种”语言（例如 中文 → 法语：中文 + 法语）。</translation>
    </message>
    <message>
        <source>prête</source>
        <translation>已就绪</translation>
    </message>
    <message>
        <source>non disponible</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Mot</source>
        <translation>单词</translation>
    </message>
    <message>
        <source>Pinyin</source>
        <translation>拼音</translation>
    </message>
    <message>
        <source>Simplifié</source>
        <translation>简体</translation>
    </message>
    <message>
        <source>Traditionnel</source>
        <translation>繁体</translation>
    </message>
    <message>
        <source>Définition</source>
        <translation>释义</translation>
    </message>
    <message>
        <source>Traduction FR</source>
        <translation>法语翻译</translation>
    </message>
    <message>
        <source>Traduction EN</source>
        <translation>英语翻译</translation>
    </message>
    <message>
        <source>Traduction 简</source>
        <translation>简体中文翻译</translation>
    </message>
    <message>
        <source>Traduction 繁</source>
        <translation>繁体中文翻译</translation>
    </message>
    <message>
        <source>Traduction ไทย</source>
        <translation>泰语翻译</translation>
    </message>
    <message>
        <source>Traduction RU</source>
        <translation>俄语翻译</translation>
    </message>
    <message>
        <source>Traduction PL</source>
        <translation>波兰语翻译</translation>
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
        <translation>启用</translation>
    </message>
    <message>
        <source>Anglais</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Anki (texte séparé par tabulations)</source>
        <translation>Anki（制表符分隔的文本）</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Au simple survol</source>
        <translation>鼠标悬停即显示</translation>
    </message>
    <message>
        <source>Aucun exemple trouvé pour ce mot.</source>
        <translation>没有找到这个单词的例句。</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Autorisations</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Orlyn</source>
        <translation>Orlyn</translation>
    </message>
    <message>
        <source>Orlyn : autorise l'« Enregistrement de l'écran » (Réglages)</source>
        <translation>Orlyn：请允许“屏幕录制”（设置）</translation>
    </message>
    <message>
        <source>CSV (Excel, Numbers, Google Sheets)</source>
        <translation>CSV（Excel、Numbers、Google 表格）</translation>
    </message>
    <message>
        <source>Caractères</source>
        <translation>汉字</translation>
    </message>
    <message>
        <source>Chine continentale</source>
        <translation>中国大陆</translation>
    </message>
    <message>
        <source>Chinois</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Chinois simplifié</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Chinois traditionnel</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Clé (radical) :</source>
        <translation>部首：</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Colonnes à exporter :</source>
        <translation>要导出的列：</translation>
    </message>
    <message>
        <source>Composant graphique (pas un mot à lui seul).</source>
        <translation>构字部件（本身不单独成词）。</translation>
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
        <translation>动词变位</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Dictionnaire de définition</source>
        <translation>释义词典</translation>
    </message>
    <message>
        <source>Données : Make Me a Hanzi</source>
        <translation>数据：Make Me a Hanzi</translation>
    </message>
    <message>
        <source>Désactivé</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>通用</translation>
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
        <translation>诊断日志（debug.log）</translation>
    </message>
    <message>
        <source>Fichiers de données abîmés (le reste de chaque fichier sert encore) :</source>
        <translation>损坏的数据文件（每个文件的其余部分仍在使用）：</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Le chinois de la traduction suit ton choix simplifié / traditionnel (onglet Chinois).</source>
        <translation>翻译中的中文跟随你的简体 / 繁体选择（中文标签页）。</translation>
    </message>
    <message>
        <source>Lire le son automatiquement</source>
        <translation>自动播放发音</translation>
    </message>
    <message>
        <source>Marche dans la orlyn et dans la plupart des apps.</source>
        <translation>在气泡和大多数 App 中都可用。</translation>
    </message>
    <message>
        <source>Mini-orlyn quand je survole un mot à l'intérieur de la orlyn</source>
        <translation>在气泡内悬停单词时显示迷你气泡</translation>
    </message>
    <message>
        <source>Montrer chaque caractère séparément sous le mot</source>
        <translation>在单词下方逐字分开显示</translation>
    </message>
    <message>
        <source>Mots</source>
        <translation>单词</translation>
    </message>
    <message>
        <source>Mots anglais → thaï</source>
        <translation>英语单词 → 泰语</translation>
    </message>
    <message>
        <source>Mots chinois → thaï</source>
        <translation>中文单词 → 泰语</translation>
    </message>
    <message>
        <source>Mots français → thaï</source>
        <translation>法语单词 → 泰语</translation>
    </message>
    <message>
        <source>Mots thaïs</source>
        <translation>泰语单词</translation>
    </message>
    <message>
        <source>Pas de définition dans le dictionnaire choisi.</source>
        <translation>所选词典中没有释义。</translation>
    </message>
    <message>
        <source>Pas de définition trouvée.</source>
        <translation>没有找到释义。</translation>
    </message>
    <message>
        <source>Quand afficher la orlyn</source>
        <translation>何时显示气泡</translation>
    </message>
    <message>
        <source>Quitter Orlyn</source>
        <translation>退出 Orlyn</translation>
    </message>
    <message>
        <source>Raccourci activer / désactiver</source>
        <translation>开启 / 关闭快捷键</translation>
    </message>
    <message>
        <source>Raccourcis</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Relancer Orlyn</source>
        <translation>重新启动 Orlyn</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Réglages…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Simplifié + traditionnel</source>
        <translation>简体 + 繁体</translation>
    </message>
    <message>
        <source>Simplifié seulement</source>
        <translation>仅简体</translation>
    </message>
    <message>
        <source>Surligner un mot le définit, surligner une phrase la traduit</source>
        <translation>选中单词显示释义，选中句子显示翻译</translation>
    </message>
    <message>
        <source>Taïwan</source>
        <translation>台湾</translation>
    </message>
    <message>
        <source>Tester et confidentialité</source>
        <translation>测试与隐私</translation>
    </message>
    <message>
        <source>Services en ligne</source>
        <translation>在线服务</translation>
    </message>
    <message>
        <source>Ces services reçoivent le mot, le nom ou le texte qu'Orlyn leur demande. Décoche un service : Orlyn ne lui envoie plus rien.</source>
        <translation>这些服务会收到 Orlyn 向它们查询的词语、名称或文字。取消勾选某项服务后，Orlyn 不再向它发送任何内容。</translation>
    </message>
    <message>
        <source>Encyclopédie (noms, lieux, œuvres sous le pointeur)</source>
        <translation>百科全书（指针下的人名、地名、作品）</translation>
    </message>
    <message>
        <source>Résumés des œuvres choisies</source>
        <translation>所选作品的简介</translation>
    </message>
    <message>
        <source>Recherche des lieux sur la carte</source>
        <translation>在地图上查找地点</translation>
    </message>
    <message>
        <source>Images de la carte</source>
        <translation>地图图块</translation>
    </message>
    <message>
        <source>Serveur de traduction</source>
        <translation>翻译服务器</translation>
    </message>
    <message>
        <source>Serveur Orlyn (IA Orlyn, taux de change, statistiques)</source>
        <translation>Orlyn 服务器（Orlyn AI、汇率、统计）</translation>
    </message>
    <message>
        <source>Modèle local</source>
        <translation>本地模型</translation>
    </message>
    <message>
        <source>Taux de change de la banque centrale</source>
        <translation>中央银行汇率</translation>
    </message>
    <message>
        <source>Pas de taux pour %@</source>
        <translation>没有%@的汇率</translation>
    </message>
    <message>
        <source>Taux de change désactivés dans « Services en ligne »</source>
        <translation>汇率已在“在线服务”中关闭</translation>
    </message>
    <message>
        <source>Aucune adresse : rien n'est envoyé</source>
        <translation>没有地址：不发送任何内容</translation>
    </message>
    <message>
        <source>Tester la connexion</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <source>Texte surligné</source>
        <translation>选中的文本</translation>
    </message>
    <message>
        <source>Thaï</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>Touche à maintenir</source>
        <translation>按住的按键</translation>
    </message>
    <message>
        <source>Tout lire</source>
        <translation>全部朗读</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Traditionnel seulement</source>
        <translation>仅繁体</translation>
    </message>
    <message>
        <source>Traduction de la phrase</source>
        <translation>句子翻译</translation>
    </message>
    <message>
        <source>Traduction en anglais</source>
        <translation>英语翻译</translation>
    </message>
    <message>
        <source>Traduction en chinois</source>
        <translation>中文翻译</translation>
    </message>
    <message>
        <source>Traduction en français</source>
        <translation>法语翻译</translation>
    </message>
    <message>
        <source>Traduction en thaï</source>
        <translation>泰语翻译</translation>
    </message>
    <message>
        <source>Traduction française du mot</source>
        <translation>单词的法语翻译</translation>
    </message>
    <message>
        <source>Traduction thaïe du mot</source>
        <translation>单词的泰语翻译</translation>
    </message>
    <message>
        <source>Traduire</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Traduire les phrases (exemples et texte surligné) en</source>
        <translation>将句子（例句和选中的文本）翻译成</translation>
    </message>
    <message>
        <source>Traduire vers le thaï</source>
        <translation>翻译成泰语</translation>
    </message>
    <message>
        <source>Version courte</source>
        <translation>简短版</translation>
    </message>
    <message>
        <source>Voir toute la définition</source>
        <translation>查看完整释义</translation>
    </message>
    <message>
        <source>Voix</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Écouter la phrase</source>
        <translation>朗读句子</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>installée le</source>
        <translation>安装于</translation>
    </message>
    <message>
        <source>Retirer ce mot</source>
        <translation>移除这个单词</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Traduction plus fine</source>
        <translation>更精准的翻译</translation>
    </message>
    <message>
        <source>Explication dans le contexte</source>
        <translation>语境解释</translation>
    </message>
    <message>
        <source>enregistré</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>retiré</source>
        <translation>已移除</translation>
    </message>
    <message>
        <source>Conjugaison</source>
        <translation>变位</translation>
    </message>
    <message>
        <source>Exemples</source>
        <translation>例句</translation>
    </message>
    <message>
        <source>Retirer des mots enregistrés</source>
        <translation>从已保存的单词中移除</translation>
    </message>
    <message>
        <source>Garder ce mot (export CSV / Anki dans les Réglages)</source>
        <translation>收藏这个单词（可在设置中导出为 CSV / Anki）</translation>
    </message>
    <message>
        <source>Repères de grammaire</source>
        <translation>语法要点</translation>
    </message>
    <message>
        <source>Repères de grammaire…</source>
        <translation>语法要点…</translation>
    </message>
    <message>
        <source>Ordre des mots</source>
        <translation>语序</translation>
    </message>
    <message>
        <source>Natures des mots</source>
        <translation>词性</translation>
    </message>
    <message>
        <source>Prépositions et particules</source>
        <translation>介词和助词</translation>
    </message>
    <message>
        <source>Temps et aspects</source>
        <translation>时态和体</translation>
    </message>
    <message>
        <source>Voir le tableau de cette langue</source>
        <translation>查看这种语言的表格</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Traduire une zone de l'écran</source>
        <translation>翻译屏幕区域</translation>
    </message>
    <message>
        <source>Écouter le mot affiché</source>
        <translation>朗读当前单词</translation>
    </message>
    <message>
        <source>Son automatique oui / non</source>
        <translation>自动发音 开 / 关</translation>
    </message>
    <message>
        <source>Activer / désactiver Orlyn</source>
        <translation>开启 / 关闭 Orlyn</translation>
    </message>
    <message>
        <source>Fermer toutes les orlyns (même épinglées)</source>
        <translation>关闭所有气泡（包括已固定的）</translation>
    </message>
    <message>
        <source>Afficher / masquer cette liste</source>
        <translation>显示 / 隐藏这个列表</translation>
    </message>
    <message>
        <source>Fermer la orlyn</source>
        <translation>关闭气泡</translation>
    </message>
    <message>
        <source>Clic ailleurs</source>
        <translation>点击别处</translation>
    </message>
    <message>
        <source>Échap</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Fermer cette liste</source>
        <translation>关闭这个列表</translation>
    </message>
    <message>
        <source>Dans la orlyn</source>
        <translation>在气泡中</translation>
    </message>
    <message>
        <source>Déplacer la orlyn</source>
        <translation>移动气泡</translation>
    </message>
    <message>
        <source>Compteur −1</source>
        <translation>计数 −1</translation>
    </message>
    <message>
        <source>Encore une fois : compteur +1</source>
        <translation>再来一次：计数 +1</translation>
    </message>
    <message>
        <source>C'est la bonne traduction : la mettre en premier et garder le mot</source>
        <translation>这是正确的翻译：把它放在首位并收藏单词</translation>
    </message>
    <message>
        <source>Mes mots</source>
        <translation>我的单词</translation>
    </message>
    <message>
        <source>Mes mots…</source>
        <translation>我的单词…</translation>
    </message>
    <message>
        <source>Ouvrir mes mots</source>
        <translation>打开我的单词</translation>
    </message>
    <message>
        <source>Chengyu</source>
        <translation>成语</translation>
    </message>
    <message>
        <source>Chengyu croisés au survol (même sans ☆). ☆ pour les garder dans mes mots.</source>
        <translation>悬停时遇到过的成语（即使没有 ☆）。点 ☆ 可收藏到我的单词。</translation>
    </message>
    <message>
        <source>Aucun chengyu croisé pour l'instant.</source>
        <translation>还没有遇到成语。</translation>
    </message>
    <message>
        <source>Afficher d'abord une petite icône Orlyn (cliquer dessus pour l'analyse)</source>
        <translation>先显示一个小 Orlyn 图标（点击它再分析）</translation>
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
        <translation>官方名称</translation>
    </message>
    <message>
        <source>Ajouter à</source>
        <translation>添加到</translation>
    </message>
    <message>
        <source>Ajouter ce nom à la banque de l'œuvre (le survol le reconnaîtra)</source>
        <translation>把这个名称添加到作品词库（悬停时就能识别）</translation>
    </message>
    <message>
        <source>Origine du mot</source>
        <translation>词源</translation>
    </message>
    <message>
        <source>L'IA n'a pas pu répondre.</source>
        <translation>AI 未能回答。</translation>
    </message>
    <message>
        <source>nom propre (translittération probable)</source>
        <translation>专有名词（可能是音译）</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>已开启</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>Ajoute ta clé DeepSeek dans Réglages → IA.</source>
        <translation>请在设置 → AI 中添加你的 DeepSeek 密钥。</translation>
    </message>
    <message>
        <source>Service injoignable. En Chine, Claude et ChatGPT sont bloqués : choisis DeepSeek dans Réglages → IA.</source>
        <translation>无法连接服务。在中国，Claude 和 ChatGPT 无法访问：请在设置 → AI 中选择 DeepSeek。</translation>
    </message>
    <message>
        <source>Une zone de l'écran</source>
        <translation>屏幕区域</translation>
    </message>
    <message>
        <source>Apprendre</source>
        <translation>学习</translation>
    </message>
    <message>
        <source>Langues</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Plus de dictionnaires</source>
        <translation>更多词典</translation>
    </message>
    <message>
        <source>Orlyns de savon (officielle)</source>
        <translation>肥皂泡（官方）</translation>
    </message>
    <message>
        <source>IA de secours (si la première ne répond pas, par exemple en Chine)</source>
        <translation>备用 AI（主 AI 没有响应时使用，例如在中国）</translation>
    </message>
    <message>
        <source>IA de secours</source>
        <translation>备用 AI</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>无</translation>
    </message>
    <message>
        <source>En Chine, utiliser directement l'IA de secours</source>
        <translation>在中国时直接使用备用 AI</translation>
    </message>
    <message>
        <source>Entre une clé pour chaque IA. Orlyn passe toute seule à l'IA de secours quand la première est injoignable, puis revient à la première 30 minutes plus tard.</source>
        <translation>为每个 AI 分别填入密钥。主 AI 无法连接时，Orlyn 会自动切换到备用 AI，30 分钟后再切回主 AI。</translation>
    </message>
    <message>
        <source>Guide et astuces</source>
        <translation>指南与技巧</translation>
    </message>
    <message>
        <source>Guide et astuces…</source>
        <translation>指南与技巧…</translation>
    </message>
    <message>
        <source>Ouvrir le guide</source>
        <translation>打开指南</translation>
    </message>
    <message>
        <source>Bienvenue dans Orlyn</source>
        <translation>欢迎使用 Orlyn</translation>
    </message>
    <message>
        <source>Survole un mot</source>
        <translation>悬停在单词上</translation>
    </message>
    <message>
        <source>Nouvelle fenêtre = 1 ou 2 secondes</source>
        <translation>新窗口 = 1 到 2 秒</translation>
    </message>
    <message>
        <source>La première fois dans une nouvelle fenêtre (Chrome, YouTube, WeChat, Claude…), Orlyn met un petit moment à lire le contenu. Ensuite le survol est instantané. Pas d'inquiétude !</source>
        <translation>第一次在新窗口中使用时（Chrome、YouTube、微信、Claude…），Orlyn 需要一点时间读取内容。之后悬停就会即时显示。别担心！</translation>
    </message>
    <message>
        <source>Surligne une phrase</source>
        <translation>选中一个句子</translation>
    </message>
    <message>
        <source>Pour les sous-titres de vidéos, les images et les PDF scannés : encadre la zone, Orlyn la lit.</source>
        <translation>适用于视频字幕、图片和扫描版 PDF：框选区域，Orlyn 就会读取。</translation>
    </message>
    <message>
        <source>☆ Garde tes mots</source>
        <translation>☆ 收藏你的单词</translation>
    </message>
    <message>
        <source>Chaque mot est gardé avec sa phrase. Liste dans « Mes mots », export Anki dans Réglages → Mots.</source>
        <translation>每个单词都会连同句子一起保存。列表在“我的单词”中，Anki 导出在设置 → 单词中。</translation>
    </message>
    <message>
        <source>Choisis l'œuvre</source>
        <translation>选择作品</translation>
    </message>
    <message>
        <source>Série, film, livre : indique la source dans la orlyn, l'IA respecte les noms et le vocabulaire de l'œuvre.</source>
        <translation>剧集、电影、书籍：在气泡中注明来源，AI 会遵循作品中的名称和用语。</translation>
    </message>
    <message>
        <source>IA : une principale et une de secours</source>
        <translation>AI：一个主用，一个备用</translation>
    </message>
    <message>
        <source>Ajoute une clé dans Réglages → IA (Claude, ChatGPT, ou DeepSeek qui marche aussi en Chine). Si la première ne répond pas, Orlyn passe à l'autre toute seule.</source>
        <translation>在设置 → AI 中添加密钥（Claude、ChatGPT，或在中国也能用的 DeepSeek）。如果主 AI 没有响应，Orlyn 会自动切换到另一个。</translation>
    </message>
    <message>
        <source>Ce guide reste dans le menu Orlyn → Aide.</source>
        <translation>这份指南一直在 Orlyn 菜单 → 帮助中。</translation>
    </message>
    <message>
        <source>C'est parti</source>
        <translation>开始吧</translation>
    </message>
    <message>
        <source>Il manque la clé</source>
        <translation>缺少密钥</translation>
    </message>
    <message>
        <source>dans Réglages → IA.</source>
        <translation>请前往设置 → AI 添加。</translation>
    </message>
    <message>
        <source>Ouvrir les Réglages</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>clé</source>
        <translation>密钥</translation>
    </message>
    <message>
        <source>Ruzera</source>
        <translation>复习</translation>
    </message>
    <message>
        <source>Ruzera mes phrases…</source>
        <translation>复习我的句子…</translation>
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
        <translation>今天的都复习完了。</translation>
    </message>
    <message>
        <source>Rien à relire pour l'instant.</source>
        <translation>暂时没有要复习的。</translation>
    </message>
    <message>
        <source>Les phrases reviennent le lendemain de leur ajout, puis de plus en plus rarement quand tu les sais.</source>
        <translation>句子会在添加后的第二天出现，之后你越熟悉，出现得越少。</translation>
    </message>
    <message>
        <source>Relu aujourd'hui :</source>
        <translation>今天已复习：</translation>
    </message>
    <message>
        <source>%d mots à relire · environ %d min</source>
        <translation>%d 个词待复习 · 约 %d 分钟</translation>
    </message>
    <message>
        <source>%d mot à relire · environ %d min</source>
        <translation>%d 个词待复习 · 约 %d 分钟</translation>
    </message>
    <message>
        <source>ajouté le</source>
        <translation>添加于</translation>
    </message>
    <message>
        <source>relu</source>
        <translation>已复习</translation>
    </message>
    <message>
        <source>%d mots à relire aujourd'hui — menu Orlyn → Mes mots → Ruzera</source>
        <translation>今天有 %d 个词要复习 — Orlyn 菜单 → 我的单词 → 复习</translation>
    </message>
    <message>
        <source>Ta phrase</source>
        <translation>你的句子</translation>
    </message>
    <message>
        <source>Rappel au lancement : mots à relire aujourd'hui</source>
        <translation>启动时提醒：今天要复习的词</translation>
    </message>
    <message>
        <source>Bien viser avec la lecture de l'écran</source>
        <translation>屏幕读取：对准位置很重要</translation>
    </message>
    <message>
        <source>a. Vise le milieu du caractère. b. Pour un mot, vise plutôt son premier caractère. c. Si un mot est coupé, surligne-le ou utilise ⌃⌥A.</source>
        <translation>a. 对准字的中间。b. 对于一个词，最好对准它的第一个字。c. 如果词被截断了，就选中它或使用 ⌃⌥A。</translation>
    </message>
    <message>
        <source>Pourquoi relire ?</source>
        <translation>为什么要复习？</translation>
    </message>
    <message>
        <source>Ce qu'on sait de la mémoire des langues : la répétition espacée marche, la phrase en contexte bat le mot isolé, et le plus fort, c'est de recroiser le mot en lisant. Ruzera et « 📎 Ta phrase » vont dans ce sens.</source>
        <translation>关于语言记忆，我们知道这些：间隔重复有效，放在语境中的句子胜过孤立的单词，而最有效的是在阅读中再次遇到这个词。“复习”和“📎 你的句子”正是基于这些。</translation>
    </message>
    <message>
        <source>Ranger mes ☆ par thème avec l'IA</source>
        <translation>用 AI 按主题整理我的 ☆</translation>
    </message>
    <message>
        <source>Tous les thèmes</source>
        <translation>所有主题</translation>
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
        <translation>饮食</translation>
    </message>
    <message>
        <source>Travail et affaires</source>
        <translation>工作与商业</translation>
    </message>
    <message>
        <source>Argent et économie</source>
        <translation>金钱与经济</translation>
    </message>
    <message>
        <source>Politique et société</source>
        <translation>政治与社会</translation>
    </message>
    <message>
        <source>Histoire et armée</source>
        <translation>历史与军事</translation>
    </message>
    <message>
        <source>Santé et corps</source>
        <translation>健康与身体</translation>
    </message>
    <message>
        <source>Sentiments et relations</source>
        <translation>情感与人际关系</translation>
    </message>
    <message>
        <source>Voyage et lieux</source>
        <translation>旅行与地点</translation>
    </message>
    <message>
        <source>Culture et loisirs</source>
        <translation>文化与休闲</translation>
    </message>
    <message>
        <source>Nature et météo</source>
        <translation>自然与天气</translation>
    </message>
    <message>
        <source>Sciences et technique</source>
        <translation>科学与技术</translation>
    </message>
    <message>
        <source>C'est quoi ?</source>
        <translation>是什么？</translation>
    </message>
    <message>
        <source>Expliquer ce que c'est</source>
        <translation>解释这是什么</translation>
    </message>
    <message>
        <source>C'est quoi ? Le concept expliqué simplement</source>
        <translation>是什么？用简单的话解释概念</translation>
    </message>
    <message>
        <source>Fermer les orlyns</source>
        <translation>关闭气泡</translation>
    </message>
    <message>
        <source>Raccourci déjà utilisé par une autre app</source>
        <translation>快捷键已被其他 App 占用</translation>
    </message>
    <message>
        <source>Orlyn ne peut pas l'utiliser. Choisis une autre lettre, ou désactive-le dans Orlyn. Tu peux le changer à tout moment : ⌥K ou Réglages → Général → Raccourcis.</source>
        <translation>Orlyn 无法使用它。请选一个别的字母，或在 Orlyn 中停用它。你随时可以更改：⌥K 或设置 → 通用 → 快捷键。</translation>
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
        <translation>快捷键已停用 — 按 ⌥K 重新启用</translation>
    </message>
    <message>
        <source>Déjà utilisé par une autre app : choisis une autre lettre.</source>
        <translation>已被其他 App 占用：请选一个别的字母。</translation>
    </message>
    <message>
        <source>La lettre choisie est déjà prise : Orlyn utilise celle-ci.</source>
        <translation>所选字母已被占用：Orlyn 改用这个。</translation>
    </message>
    <message>
        <source>Coche / décoche pour activer un raccourci ; la lettre suit ton clavier (AZERTY, QWERTY…).</source>
        <translation>勾选 / 取消勾选即可启用或停用快捷键；字母会跟随你的键盘布局（AZERTY、QWERTY…）。</translation>
    </message>
    <message>
        <source>Changer ou désactiver un raccourci…</source>
        <translation>更改或停用快捷键…</translation>
    </message>
    <message>
        <source>Afficher :</source>
        <translation>显示：</translation>
    </message>
    <message>
        <source>Pinyin / lecture</source>
        <translation>拼音 / 读音</translation>
    </message>
    <message>
        <source>Sens</source>
        <translation>词义</translation>
    </message>
    <message>
        <source>Tout voir</source>
        <translation>查看全部</translation>
    </message>
    <message>
        <source>Espace</source>
        <translation>空格键</translation>
    </message>
    <message>
        <source>Écouter le mot</source>
        <translation>朗读单词</translation>
    </message>
    <message>
        <source>Sens de la phrase</source>
        <translation>句子的意思</translation>
    </message>
    <message>
        <source>Juste relu</source>
        <translation>刚复习过</translation>
    </message>
    <message>
        <source>Simple lecture, sans note : revient plus tard</source>
        <translation>只是读一遍，不评分：稍后再出现</translation>
    </message>
    <message>
        <source>Ma langue</source>
        <translation>我的语言</translation>
    </message>
    <message>
        <source>Langue de l'app, des définitions et des traductions</source>
        <translation>App、释义和翻译使用的语言</translation>
    </message>
    <message>
        <source>Menus, orlyn, définitions, réponses de l'IA et traductions passent dans cette langue. D'autres langues de traduction peuvent s'ajouter plus bas. Relance Orlyn pour tout mettre à jour.</source>
        <translation>菜单、气泡、释义、AI 的回答和翻译都会切换到这种语言。下方还可以添加其他翻译语言。重新启动 Orlyn 即可全部更新。</translation>
    </message>
    <message>
        <source>C'est quoi</source>
        <translation>是什么</translation>
    </message>
    <message>
        <source>Pour comprendre</source>
        <translation>帮助理解</translation>
    </message>
    <message>
        <source>Domaine</source>
        <translation>领域</translation>
    </message>
    <message>
        <source>À relire aujourd'hui</source>
        <translation>今天要复习的</translation>
    </message>
    <message>
        <source>À l'aise ?</source>
        <translation>熟不熟？</translation>
    </message>
    <message>
        <source>Touches 1–5 · 0</source>
        <translation>按键 1–5 · 0</translation>
    </message>
    <message>
        <source>Traduction vérifiée ou corrigée</source>
        <translation>翻译已核对或修正</translation>
    </message>
    <message>
        <source>Revérifier le sens avec l'IA</source>
        <translation>用 AI 重新核对词义</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Sens du mot</source>
        <translation>单词的意思</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Pas de définition pour</source>
        <translation>没有释义：</translation>
    </message>
    <message>
        <source>Chine : 1 畝 = 666,7 m²</source>
        <translation>中国大陆：1 亩 = 666.7 平方米</translation>
    </message>
    <message>
        <source>Taïwan : 1 甲 ≈ 0,97 ha</source>
        <translation>台湾：1 甲 ≈ 0.97 公顷</translation>
    </message>
    <message>
        <source>Taïwan : 1 台尺 ≈ 30,3 cm</source>
        <translation>台湾：1 台尺 ≈ 30.3 厘米</translation>
    </message>
    <message>
        <source>Taïwan : 1 台斤 = 600 g ; Chine : 1 斤 = 500 g</source>
        <translation>台湾：1 台斤 = 600 克；中国大陆：1 斤 = 500 克</translation>
    </message>
    <message>
        <source>Taïwan : 1 兩 = 37,5 g ; Chine : 50 g</source>
        <translation>台湾：1 两 = 37.5 克；中国大陆：50 克</translation>
    </message>
    <message>
        <source>une place assise</source>
        <translation>一个座位</translation>
    </message>
    <message>
        <source>une chambre</source>
        <translation>一个房间</translation>
    </message>
    <message>
        <source>un studio</source>
        <translation>一间单间公寓</translation>
    </message>
    <message>
        <source>un appartement familial</source>
        <translation>一套家庭住房</translation>
    </message>
    <message>
        <source>un terrain de basket</source>
        <translation>一个篮球场</translation>
    </message>
    <message>
        <source>un terrain de foot</source>
        <translation>一个足球场</translation>
    </message>
    <message>
        <source>un petit village</source>
        <translation>一个小村庄</translation>
    </message>
    <message>
        <source>un doigt</source>
        <translation>一根手指</translation>
    </message>
    <message>
        <source>une règle d'écolier</source>
        <translation>一把学生尺</translation>
    </message>
    <message>
        <source>une personne</source>
        <translation>一个人</translation>
    </message>
    <message>
        <source>une voiture</source>
        <translation>一辆汽车</translation>
    </message>
    <message>
        <source>12 minutes à pied</source>
        <translation>步行 12 分钟</translation>
    </message>
    <message>
        <source>une heure de voiture</source>
        <translation>开车一小时</translation>
    </message>
    <message>
        <source>un œuf</source>
        <translation>一个鸡蛋</translation>
    </message>
    <message>
        <source>une pomme</source>
        <translation>一个苹果</translation>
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
        <translation>一个成年人</translation>
    </message>
    <message>
        <source>une cuillère à soupe</source>
        <translation>一汤匙</translation>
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
        <translation>一个浴缸</translation>
    </message>
    <message>
        <source>de</source>
        <translation>的</translation>
    </message>
    <message>
        <source>3 — moyen : même rythme</source>
        <translation>3 — 一般：保持节奏</translation>
    </message>
    <message>
        <source>4 — à l'aise : étape suivante</source>
        <translation>4 — 熟练：进入下一级</translation>
    </message>
    <message>
        <source>5 — très à l'aise : deux étapes d'un coup</source>
        <translation>5 — 非常熟练：一次前进两级</translation>
    </message>
    <message>
        <source>Accessibilité : autorisée</source>
        <translation>辅助功能：已允许</translation>
    </message>
    <message>
        <source>Accessibilité : pas encore autorisée</source>
        <translation>辅助功能：尚未允许</translation>
    </message>
    <message>
        <source>Ajoute ta clé ChatGPT (OpenAI) dans Réglages → IA.</source>
        <translation>请在设置 → AI 中添加你的 ChatGPT（OpenAI）密钥。</translation>
    </message>
    <message>
        <source>Ajoute ta clé Claude dans Réglages → IA.</source>
        <translation>请在设置 → AI 中添加你的 Claude 密钥。</translation>
    </message>
    <message>
        <source>Aucun mot chinois trouvé.</source>
        <translation>没有找到中文单词。</translation>
    </message>
    <message>
        <source>Aucun texte sélectionné.</source>
        <translation>没有选中文本。</translation>
    </message>
    <message>
        <source>Aucune phrase pour ce choix.</source>
        <translation>这个选择下没有句子。</translation>
    </message>
    <message>
        <source>Avec la touche maintenue</source>
        <translation>按住按键时</translation>
    </message>
    <message>
        <source>Orlyn a besoin de l'accès « Accessibilité » (Réglages).</source>
        <translation>Orlyn 需要“辅助功能”权限（设置）。</translation>
    </message>
    <message>
        <source>Orlyn activée</source>
        <translation>Orlyn 已开启</translation>
    </message>
    <message>
        <source>Change le classement, le type, l'œuvre ou le thème.</source>
        <translation>更改分级、类型、作品或主题。</translation>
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
        <translation>API 密钥</translation>
    </message>
    <message>
        <source>Clé enregistrée</source>
        <translation>密钥已保存</translation>
    </message>
    <message>
        <source>Dictionnaire en cours de chargement… réessaie dans une seconde.</source>
        <translation>词典正在加载…请稍后再试。</translation>
    </message>
    <message>
        <source>Délai avant la orlyn :</source>
        <translation>气泡弹出延迟：</translation>
    </message>
    <message>
        <source>Enregistrement de l'écran : autorisé</source>
        <translation>屏幕录制：已允许</translation>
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
        <translation>刚好合适</translation>
    </message>
    <message>
        <source>La orlyn grandit toute seule pour tout montrer, entre ces deux hauteurs.</source>
        <translation>气泡会在这两个高度之间自动变大，以显示全部内容。</translation>
    </message>
    <message>
        <source>Largeur :</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Le service a refusé la demande :</source>
        <translation>服务拒绝了请求：</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Pas de connexion internet ou service injoignable.</source>
        <translation>没有网络连接，或无法连接服务。</translation>
    </message>
    <message>
        <source>Prête.</source>
        <translation>已就绪。</translation>
    </message>
    <message>
        <source>Réglages de Orlyn</source>
        <translation>Orlyn 设置</translation>
    </message>
    <message>
        <source>Réponse vide.</source>
        <translation>回答为空。</translation>
    </message>
    <message>
        <source>Taille du texte :</source>
        <translation>文字大小：</translation>
    </message>
    <message>
        <source>Tout afficher</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Un fichier de données était illisible ; une copie a été gardée :</source>
        <translation>有一个数据文件无法读取；已保留一份副本：</translation>
    </message>
    <message>
        <source>Wikipédia</source>
        <translation>维基百科</translation>
    </message>
    <message>
        <source>de l'écran</source>
        <translation>屏幕的</translation>
    </message>
    <message>
        <source>erreur</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>ou clic sur l'icône</source>
        <translation>或点击图标</translation>
    </message>
    <message>
        <source>passé</source>
        <translation>过去</translation>
    </message>
    <message>
        <source>présent</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>une zone de l'écran</source>
        <translation>屏幕区域</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Jaune (Zhongwen)</source>
        <translation>黄色（Zhongwen）</translation>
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
        <translation>夜蓝</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>纸张</translation>
    </message>
    <message>
        <source>Présent</source>
        <translation>现在时</translation>
    </message>
    <message>
        <source>Passé composé</source>
        <translation>复合过去时</translation>
    </message>
    <message>
        <source>Imparfait</source>
        <translation>未完成过去时</translation>
    </message>
    <message>
        <source>Futur</source>
        <translation>将来时</translation>
    </message>
    <message>
        <source>Conditionnel</source>
        <translation>条件式</translation>
    </message>
    <message>
        <source>Subjonctif</source>
        <translation>虚拟式</translation>
    </message>
    <message>
        <source>Passé simple</source>
        <translation>简单过去时</translation>
    </message>
    <message>
        <source>Impératif</source>
        <translation>命令式</translation>
    </message>
    <message>
        <source>Participes</source>
        <translation>分词</translation>
    </message>
    <message>
        <source>Prétérit</source>
        <translation>一般过去时</translation>
    </message>
    <message>
        <source>Forme progressive</source>
        <translation>进行时</translation>
    </message>
    <message>
        <source>contraction</source>
        <translation>缩合形式</translation>
    </message>
    <message>
        <source>j</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Termes</source>
        <translation>术语</translation>
    </message>
    <message>
        <source>Origine</source>
        <translation>词源</translation>
    </message>
    <message>
        <source>Grammaire</source>
        <translation>语法</translation>
    </message>
    <message>
        <source>Nuance</source>
        <translation>细微差别</translation>
    </message>
    <message>
        <source>Sens littéral</source>
        <translation>字面意思</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>词族</translation>
    </message>
    <message>
        <source>Ici</source>
        <translation>这里</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>例句</translation>
    </message>
    <message>
        <source>Le sens dans cette phrase, la structure, l'expression</source>
        <translation>在这个句子里的意思、结构、表达方式</translation>
    </message>
    <message>
        <source>Racines, composants, étymologie</source>
        <translation>词根、部件、词源</translation>
    </message>
    <message>
        <source>Traduire en :</source>
        <translation>翻译成：</translation>
    </message>
    <message>
        <source>Choisis une langue ci-dessus.</source>
        <translation>请在上方选择一种语言。</translation>
    </message>
    <message>
        <source>Joindre ce que Orlyn a fait ces 3 dernières minutes</source>
        <translation>附上 Orlyn 最近 3 分钟的操作记录</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>(rien pour l'instant)</source>
        <translation>（暂无）</translation>
    </message>
    <message>
        <source>Journal des 3 dernières minutes</source>
        <translation>最近 3 分钟的日志</translation>
    </message>
    <message>
        <source>Envoyer une fois par semaine des statistiques anonymes (version, langues, compteurs — jamais un mot ni une phrase)</source>
        <translation>每周发送一次匿名统计（版本、语言、计数 — 绝不包含任何单词或句子）</translation>
    </message>
    <message>
        <source>Pour savoir combien de personnes utilisent Orlyn, dans quels pays et pour quelles langues.</source>
        <translation>用来了解有多少人在使用 Orlyn、在哪些国家、学哪些语言。</translation>
    </message>
    <message>
        <source>Ce modèle n'existe plus chez le fournisseur : choisis-en un autre dans Réglages → IA → Modèles.</source>
        <translation>服务商已不再提供这个模型：请在设置 → AI → 模型中另选一个。</translation>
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
        <translation>加载列表</translation>
    </message>
    <message>
        <source>Liste indisponible : vérifie la clé et la connexion.</source>
        <translation>无法获取列表：请检查密钥和网络连接。</translation>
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
        <translation>搜索</translation>
    </message>
    <message>
        <source>Toutes les langues</source>
        <translation>所有语言</translation>
    </message>
    <message>
        <source>%d mots vus</source>
        <translation>看过 %d 个单词</translation>
    </message>
    <message>
        <source>Exporter CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>Jours</source>
        <translation>天数</translation>
    </message>
    <message>
        <source>Première fois</source>
        <translation>首次</translation>
    </message>
    <message>
        <source>Un mot compte comme « vu » quand sa orlyn est restée affichée au moins 1,2 seconde ; un jour = une fois.</source>
        <translation>气泡显示至少 1.2 秒，单词才算“看过”；同一天只算一次。</translation>
    </message>
    <message>
        <source>Exporté</source>
        <translation>已导出</translation>
    </message>
    <message>
        <source>Vus</source>
        <translation>看过</translation>
    </message>
    <message>
        <source>Ouvrir la fiche complète</source>
        <translation>打开完整词条</translation>
    </message>
    <message>
        <source>rien pour l'instant</source>
        <translation>暂无</translation>
    </message>
    <message>
        <source>%d questions</source>
        <translation>%d 次提问</translation>
    </message>
    <message>
        <source>IA aujourd'hui</source>
        <translation>今日 AI 用量</translation>
    </message>
    <message>
        <source>IA ce mois-ci</source>
        <translation>本月 AI 用量</translation>
    </message>
    <message>
        <source>IA le mois dernier</source>
        <translation>上月 AI 用量</translation>
    </message>
    <message>
        <source>Ce que tu consommes (estimation)</source>
        <translation>你的用量（估算）</translation>
    </message>
    <message>
        <source>Ce mois-ci</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Le mois dernier</source>
        <translation>上月</translation>
    </message>
    <message>
        <source>Calculé avec les prix publics des fournisseurs, à partir de ce que chaque réponse indique. Le chiffre exact est sur leur site.</source>
        <translation>根据各服务商公开的价格，按每次回答显示的用量计算。准确金额以它们网站上的为准。</translation>
    </message>
    <message>
        <source>J'apprends</source>
        <translation>我在学</translation>
    </message>
    <message>
        <source>Orlyn traduit seulement vers</source>
        <translation>Orlyn 只翻译成</translation>
    </message>
    <message>
        <source>Tes langues</source>
        <translation>你的语言</translation>
    </message>
    <message>
        <source>Mots avec %@</source>
        <translation>含 %@ 的单词</translation>
    </message>
    <message>
        <source>Les mots du dictionnaire qui contiennent ce caractère, les plus courants d'abord</source>
        <translation>词典中包含这个字的单词，最常用的排在前面</translation>
    </message>
    <message>
        <source>Aucun autre mot dans le dictionnaire.</source>
        <translation>词典中没有其他单词了。</translation>
    </message>
    <message>
        <source>Ouvrir la fiche</source>
        <translation>打开词条</translation>
    </message>
    <message>
        <source>Tout voir (%d)</source>
        <translation>查看全部（%d）</translation>
    </message>
    <message>
        <source>Décoche une langue que tu n'étudies pas : Orlyn ne la lit plus et ne traduit plus vers elle (sauf si c'est ta langue).</source>
        <translation>取消勾选你不学的语言：Orlyn 不再读取它，也不再翻译成它（除非它是你的语言）。</translation>
    </message>
    <message>
        <source>Barre du haut : la glisser déplace la orlyn. Une orlyn de zone (⌃⌥A) déplacée reste affichée.</source>
        <translation>顶栏：拖动它即可移动气泡。移动过的区域气泡（⌃⌥A）会一直显示。</translation>
    </message>
    <message>
        <source>Œuvre reconnue :</source>
        <translation>识别到的作品：</translation>
    </message>
    <message>
        <source>reconnue</source>
        <translation>已识别</translation>
    </message>
    <message>
        <source>Traduite avec le sens choisi pour le mot</source>
        <translation>按所选词义翻译</translation>
    </message>
    <message>
        <source>Autres sens</source>
        <translation>其他意思</translation>
    </message>
    <message>
        <source>Gardée</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Masquer les sous-titres</source>
        <translation>遮挡字幕</translation>
    </message>
    <message>
        <source>Révéler (simple cadre)</source>
        <translation>显示字幕（仅边框）</translation>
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
        <translation>1 行 · 全宽</translation>
    </message>
    <message>
        <source>2 lignes · toute la largeur</source>
        <translation>2 行 · 全宽</translation>
    </message>
    <message>
        <source>1 ligne · au centre</source>
        <translation>1 行 · 居中</translation>
    </message>
    <message>
        <source>2 lignes · au centre</source>
        <translation>2 行 · 居中</translation>
    </message>
    <message>
        <source>Remettre à sa place</source>
        <translation>恢复原位</translation>
    </message>
    <message>
        <source>Lire la ligne dessous</source>
        <translation>读取下方那一行</translation>
    </message>
    <message>
        <source>Fermer la bande</source>
        <translation>关闭字幕条</translation>
    </message>
    <message>
        <source>Aucun sous-titre lu sous la bande.</source>
        <translation>字幕条下没有读到字幕。</translation>
    </message>
    <message>
        <source>Clic : lire la ligne dessous · Glisser : déplacer · Bords : taille · Clic droit : options</source>
        <translation>点击：读取下方那一行 · 拖动：移动 · 边缘：调整大小 · 右键点击：选项</translation>
    </message>
    <message>
        <source>Lecture…</source>
        <translation>正在读取…</translation>
    </message>
    <message>
        <source>clic : lire · survol : voir</source>
        <translation>点击：读取 · 悬停：查看</translation>
    </message>
    <message>
        <source>Bande sous-titres</source>
        <translation>字幕条</translation>
    </message>
    <message>
        <source>Bande sous-titres (masquer / lire)</source>
        <translation>字幕条（遮挡 / 读取）</translation>
    </message>
    <message>
        <source>Bouton de la souris</source>
        <translation>鼠标按键</translation>
    </message>
    <message>
        <source>Bouton du milieu</source>
        <translation>中键</translation>
    </message>
    <message>
        <source>Bouton latéral (arrière)</source>
        <translation>侧键（后退）</translation>
    </message>
    <message>
        <source>Bouton latéral (avant)</source>
        <translation>侧键（前进）</translation>
    </message>
    <message>
        <source>Aucun (raccourci seulement)</source>
        <translation>无（仅快捷键）</translation>
    </message>
    <message>
        <source>La bande</source>
        <translation>字幕条</translation>
    </message>
    <message>
        <source>Masque les sous-titres</source>
        <translation>遮挡字幕</translation>
    </message>
    <message>
        <source>Les révèle (simple cadre)</source>
        <translation>显示字幕（仅边框）</translation>
    </message>
    <message>
        <source>Noire (au lieu du verre dépoli)</source>
        <translation>黑色（代替毛玻璃）</translation>
    </message>
    <message>
        <source>Afficher / cacher la bande</source>
        <translation>显示 / 隐藏字幕条</translation>
    </message>
    <message>
        <source>Pose la bande sur les sous-titres d'une vidéo (YouTube, Netflix, VLC, plein écran compris). Glisser : déplacer · bords : taille (gardée pour chaque écran) · survol : coup d'œil · clic : Orlyn lit la ligne et la traduit · clic droit : tailles prêtes et options.</source>
        <translation>把字幕条放在视频字幕上（YouTube、Netflix、VLC，全屏也可以）。拖动：移动 · 边缘：调整大小（每个屏幕分别记住）· 悬停：看一眼 · 点击：Orlyn 读取这一行并翻译 · 右键点击：预设尺寸和选项。</translation>
    </message>
    <message>
        <source>Raccourci :</source>
        <translation>快捷键：</translation>
    </message>
    <message>
        <source>sens n° %d, gardé avec cette phrase</source>
        <translation>第 %d 个意思，已连同这个句子保存</translation>
    </message>
    <message>
        <source>phrase ajoutée pour Ruzera</source>
        <translation>已添加句子，用于复习</translation>
    </message>
    <message>
        <source>Avancé : mes unités et ma monnaie</source>
        <translation>高级：我的单位和货币</translation>
    </message>
    <message>
        <source>Mes unités</source>
        <translation>我的单位</translation>
    </message>
    <message>
        <source>Automatique (selon ma langue)</source>
        <translation>自动（跟随我的语言）</translation>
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
        <translation>公制 + 台湾单位（坪、台斤）</translation>
    </message>
    <message>
        <source>Métriques + unités chinoises (斤, 亩)</source>
        <translation>公制 + 市制单位（斤、亩）</translation>
    </message>
    <message>
        <source>Ma monnaie</source>
        <translation>我的货币</translation>
    </message>
    <message>
        <source>Un prix vu à l'écran (300 元, 39 €, $12…) est converti dans ta monnaie, au taux du jour. Hors ligne : le dernier taux connu.</source>
        <translation>屏幕上看到的价格（300 元、39 €、$12…）会按当天汇率换算成你的货币。离线时使用最近一次的汇率。</translation>
    </message>
    <message>
        <source>€ euro</source>
        <translation>€ 欧元</translation>
    </message>
    <message>
        <source>$ dollar US</source>
        <translation>$ 美元</translation>
    </message>
    <message>
        <source>¥ yuan (Chine)</source>
        <translation>¥ 人民币</translation>
    </message>
    <message>
        <source>NT$ dollar de Taïwan</source>
        <translation>NT$ 新台币</translation>
    </message>
    <message>
        <source>HK$ dollar de Hong Kong</source>
        <translation>HK$ 港币</translation>
    </message>
    <message>
        <source>円 yen</source>
        <translation>円 日元</translation>
    </message>
    <message>
        <source>£ livre sterling</source>
        <translation>£ 英镑</translation>
    </message>
    <message>
        <source>฿ baht</source>
        <translation>฿ 泰铢</translation>
    </message>
    <message>
        <source>₽ rouble</source>
        <translation>₽ 卢布</translation>
    </message>
    <message>
        <source>₩ won</source>
        <translation>₩ 韩元</translation>
    </message>
    <message>
        <source>franc suisse</source>
        <translation>瑞士法郎</translation>
    </message>
    <message>
        <source>C$ dollar canadien</source>
        <translation>C$ 加元</translation>
    </message>
    <message>
        <source>A$ dollar australien</source>
        <translation>A$ 澳元</translation>
    </message>
    <message>
        <source>S$ dollar de Singapour</source>
        <translation>S$ 新加坡元</translation>
    </message>
    <message>
        <source>Le chinois</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Le thaï</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>Le russe</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>se lit en maintenant la touche</source>
        <translation>按住按键即可读取</translation>
    </message>
    <message>
        <source>n'est pas dans « Tes langues » : Réglages → Langues</source>
        <translation>不在“你的语言”中：设置 → 语言</translation>
    </message>
    <message>
        <source>%d mots ont changé de couleur</source>
        <translation>%d 个单词变了颜色</translation>
    </message>
    <message>
        <source>Astuces selon la couleur</source>
        <translation>按颜色的小技巧</translation>
    </message>
    <message>
        <source>🟠 🟡 : pinyin et sens cachés · 🟢 🔵 : phrase à trou ou écoute d'abord</source>
        <translation>🟠 🟡：隐藏拼音和意思 · 🟢 🔵：填空句或先听</translation>
    </message>
    <message>
        <source>Jeter</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>Ne plus revoir ce mot : je le connais, ou il n'est pas utile</source>
        <translation>不再复习这个单词：我已经认识了，或者它没用</translation>
    </message>
    <message>
        <source>Je le connais</source>
        <translation>我认识</translation>
    </message>
    <message>
        <source>Pas utile : sortir de la révision</source>
        <translation>没用：移出复习</translation>
    </message>
    <message>
        <source>Phrase coupée</source>
        <translation>句子已拆分</translation>
    </message>
    <message>
        <source>Mot sorti de la révision</source>
        <translation>单词已移出复习</translation>
    </message>
    <message>
        <source>1 — raté : revient dans 10 minutes, une couleur en moins</source>
        <translation>1 — 没答对：10 分钟后再出现，颜色降一级</translation>
    </message>
    <message>
        <source>2 — pas très à l'aise : revient demain, une couleur en moins</source>
        <translation>2 — 不太熟：明天再出现，颜色降一级</translation>
    </message>
    <message>
        <source>Écoute, comprends, puis Espace pour voir la phrase</source>
        <translation>先听，理解后按空格键查看句子</translation>
    </message>
    <message>
        <source>Clique entre deux mots pour couper (✂︎ = conseillé) :</source>
        <translation>点击两个词之间进行拆分（✂︎ = 建议位置）：</translation>
    </message>
    <message>
        <source>Couper ici</source>
        <translation>在这里拆分</translation>
    </message>
    <message>
        <source>Couper la phrase</source>
        <translation>拆分句子</translation>
    </message>
    <message>
        <source>Phrase trop longue : la couper en deux cartes plus faciles</source>
        <translation>句子太长：拆成两张更容易的卡片</translation>
    </message>
    <message>
        <source>nouveau</source>
        <translation>新</translation>
    </message>
    <message>
        <source>fragile</source>
        <translation>薄弱</translation>
    </message>
    <message>
        <source>en cours</source>
        <translation>学习中</translation>
    </message>
    <message>
        <source>ça vient</source>
        <translation>渐入佳境</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>牢固</translation>
    </message>
    <message>
        <source>acquis</source>
        <translation>已掌握</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>demain</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>dans %d j</source>
        <translation>%d 天后</translation>
    </message>
    <message>
        <source>longue</source>
        <translation>长</translation>
    </message>
    <message>
        <source>Wiktionnaire</source>
        <translation>维基词典</translation>
    </message>
    <message>
        <source>Déjà gardé : la catégorie sera remplacée.</source>
        <translation>已经保存过：分类将被替换。</translation>
    </message>
    <message>
        <source>catégorie (ex. sport, cuisine, travail)</source>
        <translation>分类（例如 体育、烹饪、工作）</translation>
    </message>
    <message>
        <source>Garder</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Gardé</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>Rien pour l'instant.</source>
        <translation>暂时还没有。</translation>
    </message>
    <message>
        <source>Autres traductions</source>
        <translation>其他翻译</translation>
    </message>
    <message>
        <source>%@, par l'anglais</source>
        <translation>%@，经由英语</translation>
    </message>
    <message>
        <source>Verre (translucide, clair ou sombre comme le bureau)</source>
        <translation>玻璃（半透明，浅色或深色随桌面）</translation>
    </message>
    <message>
        <source>Rouvre la phrase pour garder ce mot</source>
        <translation>重新打开句子才能收藏这个单词</translation>
    </message>
    <message>
        <source>Déjà gardé</source>
        <translation>已收藏</translation>
    </message>
    <message>
        <source>Gardé dans Mes mots</source>
        <translation>已收藏到“我的单词”</translation>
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
        <translation>把这个片段收藏到我的单词</translation>
    </message>
    <message>
        <source>Garder le texte avec cette traduction</source>
        <translation>连同这个翻译保存文本</translation>
    </message>
    <message>
        <source>élément de mot</source>
        <translation>构词成分</translation>
    </message>
    <message>
        <source>Exemples :</source>
        <translation>例句：</translation>
    </message>
    <message>
        <source>La phrase où tu as trouvé le mot : affichée, ou cachée jusqu'au clic</source>
        <translation>你发现这个单词时所在的句子：直接显示，或点击后才显示</translation>
    </message>
    <message>
        <source>Clic sur la carte : l'étape suivante (contexte, pinyin, sens…)</source>
        <translation>点击卡片：进入下一步（语境、拼音、意思…）</translation>
    </message>
    <message>
        <source>Carte révisée en avance : 3, 4 et 5 gardent sa couleur (c'est le temps entre deux bonnes réponses qui la fait monter).</source>
        <translation>卡片提前复习了：选 3、4、5 都会保持它的颜色（颜色要靠两次答对之间的间隔时间才能升级）。</translation>
    </message>
    <message>
        <source>Sous chaque bouton : quand la carte reviendra.</source>
        <translation>每个按钮下方：卡片何时再出现。</translation>
    </message>
    <message>
        <source>Clic sur la carte = étape suivante</source>
        <translation>点击卡片 = 下一步</translation>
    </message>
    <message>
        <source>%d cartes attendent les jours suivants (40 anciennes + 10 nouvelles par jour au plus).</source>
        <translation>%d 张卡片排在之后几天（每天最多 40 张旧卡 + 10 张新卡）。</translation>
    </message>
    <message>
        <source>contexte caché : clic sur la carte</source>
        <translation>语境已隐藏：点击卡片</translation>
    </message>
    <message>
        <source>Tri éclair</source>
        <translation>快速分拣</translation>
    </message>
    <message>
        <source>%d triés · %d restants</source>
        <translation>已分拣 %d 个 · 剩余 %d 个</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Je connais</source>
        <translation>认识</translation>
    </message>
    <message>
        <source>À apprendre</source>
        <translation>要学</translation>
    </message>
    <message>
        <source>Pas utile</source>
        <translation>没用</translation>
    </message>
    <message>
        <source>« À apprendre » : le mot passe en tête des nouvelles cartes (10 par jour). « Je connais » : il ne revient que dans un an.</source>
        <translation>“要学”：这个单词会排到新卡片的最前面（每天 10 张）。“认识”：一年后才会再出现。</translation>
    </message>
    <message>
        <source>Tous les nouveaux mots sont triés.</source>
        <translation>所有新单词都已分拣。</translation>
    </message>
    <message>
        <source>Revenir à Ruzera</source>
        <translation>返回复习</translation>
    </message>
    <message>
        <source>forme du dictionnaire</source>
        <translation>词典形</translation>
    </message>
    <message>
        <source>Si c'est de l'argent (£)</source>
        <translation>如果指的是钱（£）</translation>
    </message>
    <message>
        <source>Orlyn est prête.</source>
        <translation>Orlyn 准备好了。</translation>
    </message>
    <message>
        <source>Survole un mot, n'importe où : la orlyn s'ouvre.</source>
        <translation>把鼠标悬停在任意位置的单词上，气泡就会弹出。</translation>
    </message>
    <message>
        <source>allume ou éteint Orlyn</source>
        <translation>开启或关闭 Orlyn</translation>
    </message>
    <message>
        <source>Le reste se découvre en lisant. Orlyn te proposera le guide de temps en temps.</source>
        <translation>其他功能在阅读中慢慢发现吧。Orlyn 会不时向你推荐指南。</translation>
    </message>
    <message>
        <source>Voir le guide</source>
        <translation>查看指南</translation>
    </message>
    <message>
        <source>Fermer la orlyn (sauf orlyn épinglée). Le clic ne touche pas ce qui est dessous.</source>
        <translation>关闭气泡（已固定的除外）。这次点击不会影响下面的内容。</translation>
    </message>
    <message>
        <source>Clic droit</source>
        <translation>右键点击</translation>
    </message>
    <message>
        <source>Garder le mot (★) : clic droit sur la orlyn, ou tap à deux doigts sur le pavé</source>
        <translation>收藏单词（★）：在气泡上右键点击，或在触控板上双指轻点</translation>
    </message>
    <message>
        <source>Phrase à trou</source>
        <translation>填空句</translation>
    </message>
    <message>
        <source>Montrer la phrase où tu as trouvé le mot, avec un trou à la place du caractère</source>
        <translation>显示你发现这个单词时所在的句子，并把这个字挖空</translation>
    </message>
    <message>
        <source>Je note moi-même</source>
        <translation>我自己评分</translation>
    </message>
    <message>
        <source>Décoché : Orlyn note à ta place (juste = Bien, faux = À revoir) et tu passes au suivant d'une touche.</source>
        <translation>未勾选时：Orlyn 替你评分（对 = 良好，错 = 重来），按一个键就进入下一个。</translation>
    </message>
    <message>
        <source>Je ne sais pas du tout</source>
        <translation>完全不知道</translation>
    </message>
    <message>
        <source>Pas grave, la voilà :</source>
        <translation>没关系，答案在这里：</translation>
    </message>
    <message>
        <source>Noté :</source>
        <translation>评分：</translation>
    </message>
    <message>
        <source>Voir %d de plus</source>
        <translation>再显示 %d 个</translation>
    </message>
    <message>
        <source>Ouvrir le tableau de mes mots…</source>
        <translation>打开我的单词表格…</translation>
    </message>
    <message>
        <source>30 lignes à la fois, tri par colonne, fiche d'un mot en cliquant dessus.</source>
        <translation>每次 30 行，可按列排序，点击单词即可查看词条。</translation>
    </message>
    <message>
        <source>Les 10 derniers mots gardés</source>
        <translation>最近收藏的 10 个单词</translation>
    </message>
    <message>
        <source>Sans catégorie</source>
        <translation>未分类</translation>
    </message>
    <message>
        <source>Source inconnue</source>
        <translation>来源不明</translation>
    </message>
    <message>
        <source>Récents</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Par #</source>
        <translation>按 #</translation>
    </message>
    <message>
        <source>Par source</source>
        <translation>按来源</translation>
    </message>
    <message>
        <source>Orlyn éteinte</source>
        <translation>Orlyn 已关闭</translation>
    </message>
    <message>
        <source>(⌥X allume ou éteint)</source>
        <translation>（⌥X 开启或关闭）</translation>
    </message>
    <message>
        <source>Lire</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Garder le mot affiché</source>
        <translation>收藏当前单词</translation>
    </message>
    <message>
        <source>Garder le texte surligné</source>
        <translation>保存选中的文本</translation>
    </message>
    <message>
        <source>Garder le texte surligné (avec une catégorie)</source>
        <translation>保存选中的文本（带分类）</translation>
    </message>
    <message>
        <source>Ruzera…</source>
        <translation>复习…</translation>
    </message>
    <message>
        <source>à relire</source>
        <translation>待复习</translation>
    </message>
    <message>
        <source>Mes surlignés…</source>
        <translation>我的划线…</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Surlignés</source>
        <translation>划线</translation>
    </message>
    <message>
        <source>surlignés</source>
        <translation>条划线</translation>
    </message>
    <message>
        <source>Aucun surligné ici.</source>
        <translation>这里没有划线。</translation>
    </message>
    <message>
        <source>Garder ce surlignage</source>
        <translation>保存这段划线</translation>
    </message>
    <message>
        <source>Surligne d'abord un texte, puis ⌥D</source>
        <translation>先选中一段文本，再按 ⌥D</translation>
    </message>
    <message>
        <source>Tes textes surlignés et gardés avec ⌥D (surligne un texte dans n'importe quelle app, puis ⌥D).</source>
        <translation>你用 ⌥D 保存的划线文本（在任意 App 中选中文本，再按 ⌥D）。</translation>
    </message>
    <message>
        <source>⌥D garde un texte surligné (Réglages → 📌 Surlignés).</source>
        <translation>⌥D 保存选中的文本（设置 → 📌 划线）。</translation>
    </message>
    <message>
        <source>Ouvrir dans Mes mots…</source>
        <translation>在“我的单词”中打开…</translation>
    </message>
    <message>
        <source>C'est la bonne traduction : la mettre en premier et garder le mot (c'est celle de Ruzera)</source>
        <translation>这是正确的翻译：把它放在首位并收藏单词（也就是“复习”中用的那个）</translation>
    </message>
    <message>
        <source>Traduction secondaire : la mettre en premier et garder le mot</source>
        <translation>次要翻译：把它放在首位并收藏单词</translation>
    </message>
    <message>
        <source>Pour avoir une clé Claude :
1. Crée un compte sur la console d'Anthropic.
2. Ajoute du crédit (Billing).
3. Crée une clé (API Keys → Create Key).
4. Copie la clé et colle-la ici.</source>
        <translation>获取 Claude 密钥：
1. 在 Anthropic 控制台注册账号。
2. 充值（Billing）。
3. 创建密钥（API Keys → Create Key）。
4. 复制密钥并粘贴到这里。</translation>
    </message>
    <message>
        <source>Ouvrir la console d'Anthropic</source>
        <translation>打开 Anthropic 控制台</translation>
    </message>
    <message>
        <source>Pour avoir une clé ChatGPT :
1. Crée un compte sur la plateforme d'OpenAI.
2. Ajoute du crédit (Billing).
3. Crée une clé (API keys → Create new secret key).
4. Copie la clé et colle-la ici.</source>
        <translation>获取 ChatGPT 密钥：
1. 在 OpenAI 平台注册账号。
2. 充值（Billing）。
3. 创建密钥（API keys → Create new secret key）。
4. 复制密钥并粘贴到这里。</translation>
    </message>
    <message>
        <source>Ouvrir la plateforme d'OpenAI</source>
        <translation>打开 OpenAI 平台</translation>
    </message>
    <message>
        <source>Pour avoir une clé DeepSeek :
1. Crée un compte sur la plateforme de DeepSeek.
2. Ajoute du crédit (Top up).
3. Crée une clé (API keys → Create new API key).
4. Copie la clé et colle-la ici.</source>
        <translation>获取 DeepSeek 密钥：
1. 在 DeepSeek 开放平台注册账号。
2. 充值（Top up）。
3. 创建密钥（API keys → Create new API key）。
4. 复制密钥并粘贴到这里。</translation>
    </message>
    <message>
        <source>Ouvrir la plateforme de DeepSeek</source>
        <translation>打开 DeepSeek 开放平台</translation>
    </message>
    <message>
        <source>Un fichier de données est illisible et n'a pas pu être mis de côté ; il ne sera pas modifié :</source>
        <translation>有一个数据文件无法读取，也无法移到一旁；它不会被改动：</translation>
    </message>
    <message>
        <source>Les mots gardés ne peuvent pas être enregistrés ; ils restent en mémoire et seront enregistrés dès que possible :</source>
        <translation>收藏的单词无法保存；它们暂存在内存中，一有可能就会保存：</translation>
    </message>
    <message>
        <source>Le journal des mots ne peut pas être enregistré ; il reste en mémoire et sera enregistré dès que possible :</source>
        <translation>单词日志无法保存；它暂存在内存中，一有可能就会保存：</translation>
    </message>
    <message>
        <source>Non enregistré : gardé jusqu'à la fermeture seulement</source>
        <translation>未保存：仅保留到程序关闭</translation>
    </message>
    <message>
        <source>Définition non enregistrée : gardée jusqu'à la fermeture seulement</source>
        <translation>释义未保存：仅保留到程序关闭</translation>
    </message>
    <message>
        <source>Les réglages ne peuvent pas être enregistrés ; ils restent en mémoire et seront enregistrés dès que possible :</source>
        <translation>设置无法保存；它们暂存在内存中，一有可能就会保存：</translation>
    </message>
    <message>
        <source>IA Orlyn</source>
        <translation>Orlyn AI</translation>
    </message>
    <message>
        <source>Modèle local, hors ligne</source>
        <translation>本地模型，离线</translation>
    </message>
    <message>
        <source>Le modèle local n'est pas disponible sur cet ordinateur : choisis Claude ou DeepSeek dans Réglages → IA.</source>
        <translation>本地模型在这台电脑上不可用：请在 设置 → AI 中选择 Claude 或 DeepSeek。</translation>
    </message>
    <message>
        <source>Seulement avec Alt maintenue (le clic du milieu reste libre pour les liens)</source>
        <translation>仅在按住 Alt 时（中键点击仍可用于打开链接）</translation>
    </message>
    <message>
        <source>Sous Linux, le clic du milieu colle la sélection et ouvre les liens dans un nouvel onglet : par défaut, le bouton n'agit donc qu'avec Alt maintenue.</source>
        <translation>在 Linux 上，中键会粘贴选中的文字，并在新标签页中打开链接：因此默认只有按住 Alt 时该按钮才起作用。</translation>
    </message>
    <message>
        <source>%d mot(s) retiré(s)</source>
        <translation>已移除 %d 个单词</translation>
    </message>
    <message>
        <source>La révision par cartes arrive bientôt.</source>
        <translation>卡片复习即将推出。</translation>
    </message>
    <message>
        <source>Trier les nouveaux mots : 1 je connais · 2 à apprendre · 3 pas utile</source>
        <translation>分拣新单词：1 认识 · 2 要学 · 3 没用</translation>
    </message>
    <message>
        <source>Passage supprimé</source>
        <translation>已删除这段文字</translation>
    </message>
    <message>
        <source>Dernière fois</source>
        <translation>最近一次</translation>
    </message>
    <message>
        <source>Export impossible :</source>
        <translation>无法导出：</translation>
    </message>
    <message>
        <source>Sons : espeak-ng (GPL)</source>
        <translation>音频：espeak-ng（GPL）</translation>
    </message>
    <message>
        <source>3 exemples s'affichent, puis « + d'exemples ». Les traductions absentes du corpus sont faites par le serveur de traduction local.</source>
        <translation>先显示 3 个例句，然后是「+ 更多例句」。语料库中没有的翻译由本地翻译服务器完成。</translation>
    </message>
    <message>
        <source>Afficher Orlyn dans la barre des tâches</source>
        <translation>在任务栏中显示 Orlyn</translation>
    </message>
    <message>
        <source>Aider Orlyn à s'améliorer ?</source>
        <translation>帮助 Orlyn 变得更好吗？</translation>
    </message>
    <message>
        <source>Alt maintenue 0,6 s, orlyn ouverte : garder le mot (★)</source>
        <translation>气泡打开时按住 Alt 0.6 秒：保存这个词（★）</translation>
    </message>
    <message>
        <source>Automatique (celle du système)</source>
        <translation>自动（跟随系统）</translation>
    </message>
    <message>
        <source>Automatique (icône du programme)</source>
        <translation>自动（程序图标）</translation>
    </message>
    <message>
        <source>Automatique (langue du système)</source>
        <translation>自动（系统语言）</translation>
    </message>
    <message>
        <source>Dictionnaires du bureau (français, anglais)</source>
        <translation>桌面词典（法语、英语）</translation>
    </message>
    <message>
        <source>Définitions : installe un dictionnaire dictd de cette langue (paquets dict-freedict-…) ; Orlyn le trouve tout seul. Traductions : installe la langue sur le serveur de traduction local.</source>
        <translation>释义：安装这种语言的 dictd 词典（dict-freedict-… 软件包），Orlyn 会自己找到。翻译：在本地翻译服务器上安装这种语言。</translation>
    </message>
    <message>
        <source>Fermer la orlyn : Alt seul, un appui bref</source>
        <translation>关闭气泡：单独短按 Alt</translation>
    </message>
    <message>
        <source>Garder le mot (★) : Alt et Super ensemble, sans autre touche</source>
        <translation>保存这个词（★）：同时按 Alt 和 Super，不按其他键</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Anglais : installe dict-wn ou dict-gcide, Orlyn le trouve tout seul. Français : Debian n'a pas de dictionnaire dictd du français seul ; installe dict-freedict-fra-eng et choisis-le dans la page Français.</source>
        <translation>英语：安装 dict-wn 或 dict-gcide，Orlyn 会自己找到。法语：Debian 没有单独的法语 dictd 词典；请安装 dict-freedict-fra-eng，并在“法语”页中选择它。</translation>
    </message>
    <message>
        <source>La mise à jour montre le dossier de la nouvelle version : lance son installateur, puis relance Orlyn.</source>
        <translation>更新会打开新版本所在的文件夹：运行其中的安装程序，然后重新启动 Orlyn。</translation>
    </message>
    <message>
        <source>La orlyn apparaît avec le sens, la prononciation et des exemples. L'icône Orlyn de la zone de notification : un clic = les Réglages ; ⌥X allume ou éteint Orlyn.</source>
        <translation>气泡会显示词义、发音和例句。通知区域里的 Orlyn 图标：单击 = 设置；⌥X 开启或关闭 Orlyn。</translation>
    </message>
    <message>
        <source>Le bureau le demande une seule fois : allume l'accessibilité (Paramètres → Accessibilité, ou la commande gsettings set org.gnome.desktop.interface toolkit-accessibility true).</source>
        <translation>桌面只问一次：打开辅助功能（设置 → 辅助功能，或运行命令 gsettings set org.gnome.desktop.interface toolkit-accessibility true）。</translation>
    </message>
    <message>
        <source>Lecture de l'écran : impossible dans cette session (zones d'écran, sous-titres) : elle demande une session X11.</source>
        <translation>屏幕读取：在此会话中无法使用（屏幕区域、字幕）：需要 X11 会话。</translation>
    </message>
    <message>
        <source>Les fenêtres et la zone de notification changent tout de suite ; le menu des applications garde l'icône installée.</source>
        <translation>窗口和通知区域会立即改变；应用程序菜单仍使用已安装的图标。</translation>
    </message>
    <message>
        <source>Maj</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Non merci</source>
        <translation>不了，谢谢</translation>
    </message>
    <message>
        <source>Oui, j'aide</source>
        <translation>好的，我来帮忙</translation>
    </message>
    <message>
        <source>Ouvrir Orlyn automatiquement à l'ouverture de session</source>
        <translation>登录时自动打开 Orlyn</translation>
    </message>
    <message>
        <source>Pense à installer le thaï sur le serveur de traduction local.</source>
        <translation>记得在本地翻译服务器上安装泰语。</translation>
    </message>
    <message>
        <source>Pour mettre à jour : installe le nouveau paquet, ou dépose la nouvelle version dans le dossier ~/Applications/Orlyn. Le numéro ci-dessus doit augmenter.</source>
        <translation>更新方法：安装新的软件包，或把新版本放进文件夹 ~/Applications/Orlyn。上面的编号应该会变大。</translation>
    </message>
    <message>
        <source>Pour traduire les phrases et les définitions des autres langues : le serveur de traduction local, à l'adresse choisie dans les réglages.</source>
        <translation>用于翻译其他语言的句子和释义：本地翻译服务器，地址在设置中选择。</translation>
    </message>
    <message>
        <source>Quand Orlyn est quittée, ⌥X ne marche plus (l'app n'est plus là pour l'entendre). Pour la rouvrir d'un raccourci : dans les réglages du clavier de ton bureau, lie la commande « orlyn » à une touche.</source>
        <translation>退出 Orlyn 后，⌥X 就不起作用了（程序不在运行，听不到它）。想用快捷键重新打开：在桌面的键盘设置里，把命令「orlyn」绑定到一个键。</translation>
    </message>
    <message>
        <source>Ton message</source>
        <translation>你的留言</translation>
    </message>
    <message>
        <source>Traductions hors ligne avec le serveur de traduction local (LibreTranslate). Ajoute ses langues une fois ; la vérification ci-dessous dit ce qu'il sait faire.</source>
        <translation>使用本地翻译服务器（LibreTranslate）进行离线翻译。只需添加一次它的语言；下面的检查会告诉你它能做什么。</translation>
    </message>
    <message>
        <source>Tu peux changer d'avis dans Réglages → Compte.</source>
        <translation>你可以在 设置 → 账户 中改变主意。</translation>
    </message>
    <message>
        <source>Une fois par semaine, Orlyn envoie des chiffres anonymes : version, langues, outils utilisés, lectures d'écran ratées. Jamais un mot ni une phrase que tu lis.</source>
        <translation>Orlyn 每周发送一次匿名数据：版本、语言、用过的工具、失败的屏幕读取。绝不发送你读的任何词或句子。</translation>
    </message>
    <message>
        <source>Une question, une idée ? Écris-nous : on répond en moins de 24 heures.</source>
        <translation>有问题或想法？给我们写信：我们会在 24 小时内回复。</translation>
    </message>
    <message>
        <source>Voix plus naturelle : installe une voix de speech-dispatcher pour le chinois (par exemple RHVoice ou espeak-ng avec mbrola). Orlyn la prend toute seule.</source>
        <translation>更自然的语音：为中文安装一个 speech-dispatcher 语音（例如 RHVoice，或 espeak-ng 加 mbrola），Orlyn 会自动使用。</translation>
    </message>
    <message>
        <source>Zoom de l'écran : garder la orlyn à sa taille normale</source>
        <translation>屏幕缩放：让气泡保持正常大小</translation>
    </message>
    <message>
        <source>corriger les bugs plus vite</source>
        <translation>更快地修复错误</translation>
    </message>
    <message>
        <source>dans la zone de notification : un clic = les Réglages, clic droit = le menu.</source>
        <translation>在通知区域：单击 = 设置，右键单击 = 菜单。</translation>
    </message>
    <message>
        <source>mieux trier ton vocabulaire et mieux compter tes mots</source>
        <translation>更好地整理你的词汇、统计你的单词</translation>
    </message>
    <message>
        <source>rendre la lecture d'écran (OCR) plus juste</source>
        <translation>让屏幕读取（OCR）更准确</translation>
    </message>
    <message>
        <source>Taux du %@</source>
        <translation>汇率日期：%@</translation>
    </message>
    <message>
        <source>Agrandir la carte</source>
        <translation>放大地图</translation>
    </message>
    <message>
        <source>Réduire la carte</source>
        <translation>缩小地图</translation>
    </message>
    <message>
        <source>Aucun mot à exporter dans ces langues.</source>
        <translation>这些语言中没有可导出的词。</translation>
    </message>
    <message>
        <source>Fichiers écrits :</source>
        <translation>已写入的文件：</translation>
    </message>
    <message>
        <source>Non :</source>
        <translation>不对：</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Voir les %d nouveaux mots</source>
        <translation>查看 %d 个新词</translation>
    </message>
    <message>
        <source>Il faut 4 mots gardés (☆) de la même langue et de la même longueur pour s'entraîner au sens : il en manque encore %d.</source>
        <translation>练习词义需要 4 个同一语言、同样长度的收藏词（☆）：还差 %d 个。</translation>
    </message>
    <message>
        <source>Tes mots gardés n'ont pas encore de sens à demander : garde-les avec leur traduction, ou choisis « Tous mes mots ».</source>
        <translation>收藏的词还没有可问的词义：收藏时带上翻译，或选择“我的全部单词”。</translation>
    </message>
    <message>
        <source>Configuration à distance (version minimale, fonctions en pause, message)</source>
        <translation>远程配置（最低版本、暂停的功能、消息）</translation>
    </message>
    <message>
        <source>Hors ligne (serveur de traduction local)</source>
        <translation>离线（本地翻译服务器）</translation>
    </message>
    <message>
        <source>Le serveur de traduction local ne traduit pas vers toutes ces langues.</source>
        <translation>本地翻译服务器不能翻译成所有这些语言。</translation>
    </message>
    <message>
        <source>Exemples : WordNet (Princeton)</source>
        <translation>例句：WordNet（普林斯顿大学）</translation>
    </message>
    <message>
        <source>Recherche du lieu…</source>
        <translation>正在查找地点…</translation>
    </message>
    <message>
        <source>Dictionnaire chinois introuvable ou illisible : la lecture du chinois est désactivée.</source>
        <translation>找不到中文词典或无法读取：已停用中文读取。</translation>
    </message>
    <message>
        <source>Formes</source>
        <translation>词形</translation>
    </message>
    <message>
        <source>Présent parfait</source>
        <translation>现在完成时</translation>
    </message>
    <message>
        <source>infinitif : %@</source>
        <translation>不定式：%@</translation>
    </message>
    <message>
        <source>prétérit : %@</source>
        <translation>过去式：%@</translation>
    </message>
    <message>
        <source>participe passé : %@</source>
        <translation>过去分词：%@</translation>
    </message>
    <message>
        <source>forme en -ing : %@</source>
        <translation>-ing 形式：%@</translation>
    </message>
    <message>
        <source>3e personne : %@</source>
        <translation>第三人称单数：%@</translation>
    </message>
    <message>
        <source>%d mot à relire aujourd'hui — menu Orlyn → Mes mots → Ruzera</source>
        <translation>今天有 %d 个词要复习 — Orlyn 菜单 → 我的单词 → 复习</translation>
    </message>
    <message>
        <source>COD</source>
        <translation>直接宾语</translation>
    </message>
    <message>
        <source>COI</source>
        <translation>间接宾语</translation>
    </message>
    <message>
        <source>adverbial</source>
        <translation>副词性</translation>
    </message>
    <message>
        <source>complément</source>
        <translation>宾语</translation>
    </message>
    <message>
        <source>contracté</source>
        <translation>缩合</translation>
    </message>
    <message>
        <source>coordination</source>
        <translation>并列</translation>
    </message>
    <message>
        <source>défini</source>
        <translation>定冠词</translation>
    </message>
    <message>
        <source>démonstratif</source>
        <translation>指示</translation>
    </message>
    <message>
        <source>féminin pluriel</source>
        <translation>阴性复数</translation>
    </message>
    <message>
        <source>féminin</source>
        <translation>阴性</translation>
    </message>
    <message>
        <source>indéfini pluriel</source>
        <translation>不定复数</translation>
    </message>
    <message>
        <source>indéfini</source>
        <translation>不定</translation>
    </message>
    <message>
        <source>interrogatif</source>
        <translation>疑问</translation>
    </message>
    <message>
        <source>masculin pluriel</source>
        <translation>阳性复数</translation>
    </message>
    <message>
        <source>masculin</source>
        <translation>阳性</translation>
    </message>
    <message>
        <source>négation</source>
        <translation>否定</translation>
    </message>
    <message>
        <source>personnel sujet</source>
        <translation>主语</translation>
    </message>
    <message>
        <source>personnel</source>
        <translation>人称</translation>
    </message>
    <message>
        <source>pluriel</source>
        <translation>复数</translation>
    </message>
    <message>
        <source>possessif</source>
        <translation>物主</translation>
    </message>
    <message>
        <source>relatif</source>
        <translation>关系</translation>
    </message>
    <message>
        <source>réfléchi</source>
        <translation>反身</translation>
    </message>
    <message>
        <source>salutation / politesse</source>
        <translation>问候 / 礼貌用语</translation>
    </message>
    <message>
        <source>subordination</source>
        <translation>从属</translation>
    </message>
    <message>
        <source>tonique</source>
        <translation>重读</translation>
    </message>
    <message>
        <source>masculin ou féminin</source>
        <translation>阳性或阴性</translation>
    </message>
    <message>
        <source>présent 3e p.</source>
        <translation>第三人称</translation>
    </message>
    <message>
        <source>polonais</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>mots-vus</source>
        <translation>见过的词</translation>
    </message>
    <message>
        <source>n'est pas gardé : aucun dictionnaire ne le connaît (ni sens, ni traduction, ni lecture)</source>
        <translation>未收藏：没有词典收录它（无释义、无翻译、无读音）</translation>
    </message>
    <message>
        <source>%d mot t'attend aujourd'hui</source>
        <translation>今天有 %d 个词等你复习</translation>
    </message>
</context>
</TS>
