<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>EditMenu</name>
    <message>
        <source>Annuler</source>
        <translation>Undo</translation>
    </message>
</context>
<context>
    <name>Orlyn</name>
    <message>
        <source>Le démarrage automatique n'a pas pu être changé : le dossier ~/.config/autostart n'est pas modifiable.</source>
        <translation>Starting at login could not be changed: the folder ~/.config/autostart cannot be written.</translation>
    </message>
    <message>
        <source>La clé n'a pas pu être enregistrée : l'ancienne est gardée.</source>
        <translation>The key could not be saved: the previous one is kept.</translation>
    </message>
    <message>
        <source>Ce qui est envoyé à l'IA : le mot et sa phrase quand tu ouvres un onglet (C'est quoi ?, Grammaire…) ; la phrase ou le paragraphe que tu analyses dans le panneau de phrase et les cartes de révision ; tes mots gardés, pour les classer par thèmes de vocabulaire, peu après que tu les gardes. Tes clés restent dans le trousseau du bureau.</source>
        <translation>What is sent to the AI: the word and its sentence when you open a tab (What is it?, Grammar…); the sentence or paragraph you analyse in the sentence panel and the review cards; your kept words, to sort them into vocabulary themes, shortly after you keep them. Your keys stay in the desktop's keyring.</translation>
    </message>
    <message>
        <source>Gratuit, hors ligne, rien ne quitte ton ordinateur : un serveur de modèles sur cet ordinateur qui parle l'interface d'OpenAI, à l'adresse 127.0.0.1:11434.</source>
        <translation>Free, offline, nothing leaves your computer: a model server on this computer that speaks the OpenAI interface, at 127.0.0.1:11434.</translation>
    </message>
    <message>
        <source>Aucun serveur de modèles ne répond à l'adresse 127.0.0.1:11434.</source>
        <translation>No model server answers at 127.0.0.1:11434.</translation>
    </message>
    <message>
        <source>Crée une clé sur le site du service (un peu de crédit suffit), puis colle-la ici.</source>
        <translation>Create a key on the service's site (a little credit is enough), then paste it here.</translation>
    </message>
    <message>
        <source>Ouvrir la page des clés</source>
        <translation>Open the keys page</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>dans 1 an</source>
        <translation>in 1 year</translation>
    </message>
    <message>
        <source>puis une fois par an (acquis)</source>
        <translation>then once a year (learned)</translation>
    </message>
    <message>
        <source>jours</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Prochaine révision : %@</source>
        <translation>Next review: %@</translation>
    </message>
    <message>
        <source>Une fois par an pour vérifier · prochaine : %@</source>
        <translation>Once a year to check · next: %@</translation>
    </message>
    <message>
        <source>Niveau %d sur %d</source>
        <translation>Level %d of %d</translation>
    </message>
    <message>
        <source>Nouveau : pas encore relu</source>
        <translation>New: not reviewed yet</translation>
    </message>
    <message>
        <source>à relire maintenant</source>
        <translation>due for review now</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Tu as déjà envoyé beaucoup de messages aujourd'hui : réessaie demain.</source>
        <translation>You've already sent a lot of messages today: try again tomorrow.</translation>
    </message>
    <message>
        <source>Pas envoyé : vérifie ta connexion à Internet.</source>
        <translation>Not sent: check your internet connection.</translation>
    </message>
    <message>
        <source>Envoyé, merci ! On lit tout.</source>
        <translation>Sent, thanks! We read everything.</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Envoi…</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <source>Préparer un e-mail à la place</source>
        <translation>Write an email instead</translation>
    </message>
    <message>
        <source>Peut contenir du texte lu à l'écran.</source>
        <translation>May contain text read from the screen.</translation>
    </message>
    <message>
        <source>Jusqu'à 3 images. Tu peux aussi les glisser ici.</source>
        <translation>Up to 3 images. You can also drag them here.</translation>
    </message>
    <message>
        <source>Choisir une image…</source>
        <translation>Choose an image…</translation>
    </message>
    <message>
        <source>Capturer une zone</source>
        <translation>Capture an area</translation>
    </message>
    <message>
        <source>Envoyer une idée ou un problème…</source>
        <translation>Send an idea or a problem…</translation>
    </message>
    <message>
        <source>Dis-nous ce qui ne marche pas ou ce qui pourrait être mieux. Une phrase suffit ; une capture aide beaucoup.</source>
        <translation>Tell us what doesn't work or what could be better. One sentence is enough; a screenshot helps a lot.</translation>
    </message>
    <message>
        <source>Une idée, un problème ?</source>
        <translation>An idea, a problem?</translation>
    </message>
    <message>
        <source>Pour cette démo, il faut des mots chinois gardés (☆).</source>
        <translation>For this demo, you need some kept Chinese words (☆).</translation>
    </message>
    <message>
        <source>Aucun de tes mots chinois gardés ne peut encore être demandé dans cette démo.</source>
        <translation>None of your kept Chinese words can be asked in this demo yet.</translation>
    </message>
    <message>
        <source>Quel mot entends-tu ?</source>
        <translation>Which word do you hear?</translation>
    </message>
    <message>
        <source>Démo · mots</source>
        <translation>Demo · words</translation>
    </message>
    <message>
        <source>Dictionnaire intégré : Wiktionnaire (polonais → anglais), hors ligne. Les lettres ą ć ę ł ń ó ś ź ż disent tout de suite que c'est du polonais.</source>
        <translation>Built-in dictionary: Wiktionary (Polish → English), offline. The letters ą ć ę ł ń ó ś ź ż show right away that it's Polish.</translation>
    </message>
    <message>
        <source>Polonais</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>La phrase envoyée à l'IA. Si elle est coupée ou fausse, l'explication peut l'être aussi.</source>
        <translation>The sentence sent to the AI. If it's cut off or wrong, the explanation may be too.</translation>
    </message>
    <message>
        <source>Phrase lue :</source>
        <translation>Sentence read:</translation>
    </message>
    <message>
        <source>Passage déjà gardé avec ⌥D. Clic : Mes surlignés.</source>
        <translation>Passage already kept with ⌥D. Click: My highlights.</translation>
    </message>
    <message>
        <source>%@ est surchargé en ce moment. Réessaie dans une minute, ou choisis une autre IA dans Réglages → IA.</source>
        <translation>%@ is overloaded right now. Try again in a minute, or choose another AI in Settings → AI.</translation>
    </message>
    <message>
        <source>DeepSeek : ta clé · la moins chère (marche aussi en Chine)</source>
        <translation>DeepSeek: your key · the cheapest (also works in China)</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI) : ta clé · plus chère</source>
        <translation>ChatGPT (OpenAI): your key · more expensive</translation>
    </message>
    <message>
        <source>Claude (Anthropic) : ta clé · la plus précise, plus chère</source>
        <translation>Claude (Anthropic): your key · the most accurate, more expensive</translation>
    </message>
    <message>
        <source>Deux doigts sur la orlyn : vers la droite = ★, vers la gauche = retirer le ★, vers le haut = fermer (orlyn tout en bas)</source>
        <translation>Two fingers on the bubble: right = ★, left = remove the ★, up = close (bubble at the very bottom)</translation>
    </message>
    <message>
        <source>Pas encore gardé</source>
        <translation>Not kept yet</translation>
    </message>
    <message>
        <source>Garder ce caractère dans Mes mots</source>
        <translation>Keep this character in My words</translation>
    </message>
    <message>
        <source>auj.</source>
        <translation>today</translation>
    </message>
    <message>
        <source>%d nouveaux · ☆ %d</source>
        <translation>%d new · ☆ %d</translation>
    </message>
    <message>
        <source>objectif ☆</source>
        <translation>☆ goal</translation>
    </message>
    <message>
        <source>☆ gardés</source>
        <translation>☆ kept</translation>
    </message>
    <message>
        <source>mots nouveaux</source>
        <translation>new words</translation>
    </message>
    <message>
        <source>Ruzera quand même</source>
        <translation>Review anyway</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Tes mots ☆ reviennent au bon moment, dans leur phrase, pour rester en mémoire.</source>
        <translation>Your ☆ words come back at the right time, in their sentence, so they stick.</translation>
    </message>
    <message>
        <source>Rien à relire aujourd'hui 🎉</source>
        <translation>Nothing to review today 🎉</translation>
    </message>
    <message>
        <source>%d mots t'attendent aujourd'hui</source>
        <translation>%d words are waiting for you today</translation>
    </message>
    <message>
        <source>objectif du jour atteint !</source>
        <translation>daily goal reached!</translation>
    </message>
    <message>
        <source>objectif du jour</source>
        <translation>daily goal</translation>
    </message>
    <message>
        <source>Ordre des mots, natures, prépositions, temps : les bases de chaque langue, hors ligne.</source>
        <translation>Word order, parts of speech, prepositions, tenses: the basics of each language, offline.</translation>
    </message>
    <message>
        <source>Ma définition :</source>
        <translation>My definition:</translation>
    </message>
    <message>
        <source>ta définition, en quelques mots</source>
        <translation>your definition, in a few words</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Ajouter ma définition</source>
        <translation>Add my definition</translation>
    </message>
    <message>
        <source>Ma définition gardée</source>
        <translation>My saved definition</translation>
    </message>
    <message>
        <source>Autorise Orlyn à lire l'écran.</source>
        <translation>Allow Orlyn to read the screen.</translation>
    </message>
    <message>
        <source>Autoriser…</source>
        <translation>Allow…</translation>
    </message>
    <message>
        <source>La carte reste jusqu'à l'autorisation.</source>
        <translation>This card stays until access is granted.</translation>
    </message>
    <message>
        <source>Survole un mot, n'importe où : la orlyn s'ouvre. Essaie ici :</source>
        <translation>Hover over a word, anywhere: the bubble opens. Try it here:</translation>
    </message>
    <message>
        <source>Envie d'en voir plus ? Le guide : clic droit sur l'icône Orlyn → Aide → Guide et astuces</source>
        <translation>Want to see more? The guide: right-click the Orlyn icon → Help → Guide and tips</translation>
    </message>
    <message>
        <source>activée (clic : Réglages · clic droit : menu · ⌥X : éteindre)</source>
        <translation>on (click: Settings · right-click: menu · ⌥X: turn off)</translation>
    </message>
    <message>
        <source>désactivée (clic : Réglages · clic droit : menu · ⌥X : allumer)</source>
        <translation>off (click: Settings · right-click: menu · ⌥X: turn on)</translation>
    </message>
    <message>
        <source>Autorise Orlyn à lire l'écran (clic → Autoriser)</source>
        <translation>Allow Orlyn to read the screen (click → Allow)</translation>
    </message>
    <message>
        <source>Sans elle, Orlyn ne peut pas lire le texte sous la souris : rien ne s'ouvre au survol.</source>
        <translation>Without it, Orlyn can't read the text under the mouse: nothing opens on hover.</translation>
    </message>
    <message>
        <source>Le français</source>
        <translation>French</translation>
    </message>
    <message>
        <source>L'anglais</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Réglages → Langues</source>
        <translation>Settings → Languages</translation>
    </message>
    <message>
        <source>Guide et astuces : clic droit sur l'icône Orlyn → Aide</source>
        <translation>Guide and tips: right-click the Orlyn icon → Help</translation>
    </message>
    <message>
        <source>Nous écrire…</source>
        <translation>Write to us…</translation>
    </message>
    <message>
        <source>Nous écrire</source>
        <translation>Write to us</translation>
    </message>
    <message>
        <source>👆👆👆</source>
        <translation>👆👆👆</translation>
    </message>
    <message>
        <source>Tap à trois doigts sur le pavé, n'importe où : garder le mot (★) et fermer la orlyn</source>
        <translation>Three-finger tap on the trackpad, anywhere: keep the word (★) and close the bubble</translation>
    </message>
    <message>
        <source>%d jours d'affilée</source>
        <translation>%d days in a row</translation>
    </message>
    <message>
        <source>Unités et monnaies</source>
        <translation>Units and currencies</translation>
    </message>
    <message>
        <source>Orlyn note à ma place</source>
        <translation>Orlyn grades for me</translation>
    </message>
    <message>
        <source>%d mots aujourd'hui</source>
        <translation>%d words today</translation>
    </message>
    <message>
        <source>Décomposition de chaque caractère — clic : tout voir (onglet Origine)</source>
        <translation>Breakdown of each character — click: see all (Origin tab)</translation>
    </message>
    <message>
        <source>Garder le mot affiché (☆)</source>
        <translation>Keep the word shown (☆)</translation>
    </message>
    <message>
        <source>Survole d'abord un mot</source>
        <translation>Hover over a word first</translation>
    </message>
    <message>
        <source>Ouvrir dans Plans</source>
        <translation>Open in Maps</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Conversions</translation>
    </message>
    <message>
        <source>Il faut les taux du jour : connecte-toi à Internet une fois, puis reviens.</source>
        <translation>Today's rates are needed: connect to the internet once, then come back.</translation>
    </message>
    <message>
        <source>Quel caractère entends-tu ?</source>
        <translation>Which character do you hear?</translation>
    </message>
    <message>
        <source>Combien ça fait ?</source>
        <translation>How much is that?</translation>
    </message>
    <message>
        <source>Réécouter</source>
        <translation>Listen again</translation>
    </message>
    <message>
        <source>Aussi :</source>
        <translation>Also:</translation>
    </message>
    <message>
        <source>dans ta monnaie</source>
        <translation>in your currency</translation>
    </message>
    <message>
        <source>en %@</source>
        <translation>in %@</translation>
    </message>
    <message>
        <source>Chercher un mot, une phrase, une traduction</source>
        <translation>Search for a word, a sentence, a translation</translation>
    </message>
    <message>
        <source>Clique sur le titre d'une colonne pour ranger.</source>
        <translation>Click a column title to sort.</translation>
    </message>
    <message>
        <source>La phrase d'où il vient</source>
        <translation>The sentence it came from</translation>
    </message>
    <message>
        <source>À revoir</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Bien</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Facile</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>%d min</source>
        <translation>%d min</translation>
    </message>
    <message>
        <source>%d j</source>
        <translation>%d d</translation>
    </message>
    <message>
        <source>Répétition espacée</source>
        <translation>Spaced repetition</translation>
    </message>
    <message>
        <source>Souvent gardés</source>
        <translation>Often kept</translation>
    </message>
    <message>
        <source>Les plus fragiles</source>
        <translation>Weakest</translation>
    </message>
    <message>
        <source>Répétition espacée : les mots à revoir aujourd'hui d'abord. Souvent gardés : ceux que tu croises souvent mais oublies.</source>
        <translation>Spaced repetition: words due today first. Often kept: the ones you come across often but forget.</translation>
    </message>
    <message>
        <source>Son du mot</source>
        <translation>Word audio</translation>
    </message>
    <message>
        <source>Je m'en souvenais :</source>
        <translation>I remembered it:</translation>
    </message>
    <message>
        <source>%d mots</source>
        <translation>%d words</translation>
    </message>
    <message>
        <source>Bravo !</source>
        <translation>Well done!</translation>
    </message>
    <message>
        <source>Cartes</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>Date trouvée</source>
        <translation>Date found</translation>
    </message>
    <message>
        <source>Encore une série</source>
        <translation>One more round</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>La bonne réponse :</source>
        <translation>The right answer:</translation>
    </message>
    <message>
        <source>Le sens</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>Le son</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Les mots ratés reviennent dans 10 min dans Ruzera.</source>
        <translation>Missed words come back in 10 min in Review.</translation>
    </message>
    <message>
        <source>Les plus vus</source>
        <translation>Most seen</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Où</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>Où je l'ai vu</source>
        <translation>Where I saw it</translation>
    </message>
    <message>
        <source>Parfait !</source>
        <translation>Perfect!</translation>
    </message>
    <message>
        <source>Presque !</source>
        <translation>Almost!</translation>
    </message>
    <message>
        <source>Prononciation</source>
        <translation>Pronunciation</translation>
    </message>
    <message>
        <source>Quel mot veut dire…</source>
        <translation>Which word means…</translation>
    </message>
    <message>
        <source>Ranger par :</source>
        <translation>Sort by:</translation>
    </message>
    <message>
        <source>S'entraîner sur cette liste</source>
        <translation>Practice this list</translation>
    </message>
    <message>
        <source>Suivant</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Sur ta liste : %d mots</source>
        <translation>On your list: %d words</translation>
    </message>
    <message>
        <source>Tous mes mots</source>
        <translation>All my words</translation>
    </message>
    <message>
        <source>Trouvé le</source>
        <translation>Found on</translation>
    </message>
    <message>
        <source>Vu</source>
        <translation>Seen</translation>
    </message>
    <message>
        <source>bientôt</source>
        <translation>soon</translation>
    </message>
    <message>
        <source>dans ta phrase</source>
        <translation>in your sentence</translation>
    </message>
    <message>
        <source>dans tes mots</source>
        <translation>in your words</translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>se ressemble</source>
        <translation>looks alike</translation>
    </message>
    <message>
        <source>Écrire</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Personnage</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>Œuvre</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Monument</source>
        <translation>Landmark</translation>
    </message>
    <message>
        <source>Plat</source>
        <translation>Dish</translation>
    </message>
    <message>
        <source>Événement</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Chengyu : origine et sens de chaque caractère</source>
        <translation>Chengyu: origin and meaning of each character</translation>
    </message>
    <message>
        <source>Mise à jour nécessaire</source>
        <translation>Update required</translation>
    </message>
    <message>
        <source>Cette version de Orlyn n'est plus prise en charge. Installe la dernière version.</source>
        <translation>This version of Orlyn is no longer supported. Install the latest version.</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>L'IA est en pause pour le moment. Réessaie plus tard.</source>
        <translation>AI is paused for now. Try again later.</translation>
    </message>
    <message>
        <source>Fonction en pause pour le moment.</source>
        <translation>Feature paused for now.</translation>
    </message>
    <message>
        <source>Crédits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Les dictionnaires sous licence CC BY-SA restent libres : tu peux les réutiliser aux mêmes conditions. Merci à leurs auteurs.</source>
        <translation>Dictionaries under the CC BY-SA license stay free: you can reuse them under the same terms. Thanks to their authors.</translation>
    </message>
    <message>
        <source>Statistiques anonymes</source>
        <translation>Anonymous statistics</translation>
    </message>
    <message>
        <source>Copier mes statistiques</source>
        <translation>Copy my statistics</translation>
    </message>
    <message>
        <source>n'est pas dans le dictionnaire</source>
        <translation>is not in the dictionary</translation>
    </message>
    <message>
        <source>Contexte : général</source>
        <translation>Context: general</translation>
    </message>
    <message>
        <source>Contexte</source>
        <translation>Context</translation>
    </message>
    <message>
        <source>Texte général</source>
        <translation>General text</translation>
    </message>
    <message>
        <source>Taper un contexte (film, série, livre…)…</source>
        <translation>Type a context (movie, TV show, book…)…</translation>
    </message>
    <message>
        <source>Qu'est-ce qui ne va pas ? (facultatif)</source>
        <translation>What's wrong? (optional)</translation>
    </message>
    <message>
        <source>Redemander</source>
        <translation>Ask again</translation>
    </message>
    <message>
        <source>Erreur ? Redemander</source>
        <translation>Mistake? Ask again</translation>
    </message>
    <message>
        <source>La réponse est fausse : elle est oubliée (termes compris) et l'IA recommence avec un modèle plus solide.</source>
        <translation>The answer is wrong: it's forgotten (terms included) and the AI starts over with a stronger model.</translation>
    </message>
    <message>
        <source>Terme de l'œuvre déjà en mémoire (Réglages → Mots → Termes des œuvres)</source>
        <translation>Term from the work already in memory (Settings → Words → Terms from works)</translation>
    </message>
    <message>
        <source>Garder cette structure dans mes mots</source>
        <translation>Keep this structure in my words</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Annuler la saisie (Échap)</source>
        <translation>Cancel input (Esc)</translation>
    </message>
    <message>
        <source>Garder cette expression dans mes mots</source>
        <translation>Keep this expression in my words</translation>
    </message>
    <message>
        <source>Traduction choisie</source>
        <translation>Chosen translation</translation>
    </message>
    <message>
        <source>Proposer une autre traduction</source>
        <translation>Suggest another translation</translation>
    </message>
    <message>
        <source>Autres versions :</source>
        <translation>Other versions:</translation>
    </message>
    <message>
        <source>Choisir cette traduction</source>
        <translation>Choose this translation</translation>
    </message>
    <message>
        <source>Supprimer cette traduction</source>
        <translation>Delete this translation</translation>
    </message>
    <message>
        <source>Autre traduction</source>
        <translation>Other translation</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>versions</source>
        <translation>versions</translation>
    </message>
    <message>
        <source>＋ propose ta traduction · clic sur une autre version = la choisir · ✕ ou 🗑 = supprimer (l'IA ne la réapprendra pas).</source>
        <translation>＋ suggest your translation · click another version = choose it · ✕ or 🗑 = delete (the AI won't learn it again).</translation>
    </message>
    <message>
        <source>Garder ce terme dans mes mots</source>
        <translation>Keep this term in my words</translation>
    </message>
    <message>
        <source>Termes des œuvres</source>
        <translation>Terms from works</translation>
    </message>
    <message>
        <source>Oublier ce terme</source>
        <translation>Forget this term</translation>
    </message>
    <message>
        <source>Appris automatiquement quand une source est choisie (orlyn Traduire → 🎬 Source). Clique sur un emoji pour le changer.</source>
        <translation>Learned automatically when a source is chosen (Translate bubble → 🎬 Source). Click an emoji to change it.</translation>
    </message>
    <message>
        <source>Changer l'emoji (⌃⌘Espace pour la liste des emojis)</source>
        <translation>Change the emoji (⌃⌘Space for the emoji list)</translation>
    </message>
    <message>
        <source>Structure enregistrée</source>
        <translation>Structure saved</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Garder cette traduction avec la phrase (favoris)</source>
        <translation>Keep this translation with the sentence (favorites)</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Classificateur</source>
        <translation>Measure word</translation>
    </message>
    <message>
        <source>Pour compter ce mot, on dit :</source>
        <translation>To count this word, you say:</translation>
    </message>
    <message>
        <source>ex. L'Attaque des Titans</source>
        <translation>e.g. Attack on Titan</translation>
    </message>
    <message>
        <source>D'où vient ce texte ? (film, série, livre, jeu…) L'IA utilisera les termes officiels de l'œuvre et les retiendra.</source>
        <translation>Where does this text come from? (movie, TV show, book, game…) The AI will use the work's official terms and remember them.</translation>
    </message>
    <message>
        <source>Langues que j'apprends</source>
        <translation>Languages I'm learning</translation>
    </message>
    <message>
        <source>Désactivée : Orlyn ignore cette langue.</source>
        <translation>Off: Orlyn ignores this language.</translation>
    </message>
    <message>
        <source>Activée : Orlyn traduit cette langue.</source>
        <translation>On: Orlyn translates this language.</translation>
    </message>
    <message>
        <source>Garder cette phrase (avec les mots enregistrés)</source>
        <translation>Keep this sentence (with the saved words)</translation>
    </message>
    <message>
        <source>Phrase enregistrée</source>
        <translation>Sentence saved</translation>
    </message>
    <message>
        <source>Phrase retirée</source>
        <translation>Sentence removed</translation>
    </message>
    <message>
        <source>Traduire une zone de l'écran (image, vidéo…)</source>
        <translation>Translate an area of the screen (image, video…)</translation>
    </message>
    <message>
        <source>Aucun texte trouvé dans la zone.</source>
        <translation>No text found in the area.</translation>
    </message>
    <message>
        <source>Voir sur la carte</source>
        <translation>Show on map</translation>
    </message>
    <message>
        <source>IA Orlyn ne répond pas pour le moment. Réessaie dans un instant.</source>
        <translation>Orlyn AI isn't responding right now. Try again in a moment.</translation>
    </message>
    <message>
        <source>IA (C'est quoi, Grammaire, Synonymes, Corriger)</source>
        <translation>AI (What is it, Grammar, Synonyms, Correct)</translation>
    </message>
    <message>
        <source>Quelle IA pour les explications (onglets C'est quoi ?, Grammaire… de la orlyn)</source>
        <translation>Which AI for explanations (What is it?, Grammar… tabs in the bubble)</translation>
    </message>
    <message>
        <source>Traduire, C'est quoi ?, Grammaire (structure, mots clés) et Corriger ta propre phrase.</source>
        <translation>Translate, What is it?, Grammar (structure, key words) and Correct your own sentence.</translation>
    </message>
    <message>
        <source>Repères simplifiés. Pour analyser une phrase précise : onglet Grammaire.</source>
        <translation>Simplified guidelines. To analyze a specific sentence: Grammar tab.</translation>
    </message>
    <message>
        <source>Synonymes</source>
        <translation>Synonyms</translation>
    </message>
    <message>
        <source>Contraires</source>
        <translation>Antonyms</translation>
    </message>
    <message>
        <source>Synonymes et contraires</source>
        <translation>Synonyms and antonyms</translation>
    </message>
    <message>
        <source>Définition en chinois</source>
        <translation>Definition in Chinese</translation>
    </message>
    <message>
        <source>📖 Pour la définition en chinois : ajoute un dictionnaire chinois au format dictd dans /usr/share/dictd, avec « 现代汉语 » (简) ou « 國語辭典 » (繁) dans son nom.</source>
        <translation>📖 For the definition in Chinese: add a Chinese dictionary in dictd format to /usr/share/dictd, with “现代汉语” (简) or “國語辭典” (繁) in its name.</translation>
    </message>
    <message>
        <source>Ouvrir l'article</source>
        <translation>Open the entry</translation>
    </message>
    <message>
        <source>Mots à retenir</source>
        <translation>Words to remember</translation>
    </message>
    <message>
        <source>Ouvrir la orlyn de ce mot</source>
        <translation>Open the bubble for this word</translation>
    </message>
    <message>
        <source>Garder ce mot</source>
        <translation>Keep this word</translation>
    </message>
    <message>
        <source>La phrase</source>
        <translation>The sentence</translation>
    </message>
    <message>
        <source>Inverser l'ordre : le mot d'abord, ou la phrase d'abord</source>
        <translation>Swap the order: word first, or sentence first</translation>
    </message>
    <message>
        <source>Touches</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Touches de réponse, comme dans Anki (les chiffres 1 à 4 marchent toujours)</source>
        <translation>Answer keys, like in Anki (the numbers 1 to 4 always work)</translation>
    </message>
    <message>
        <source>Le son vient après Le sens : réussis d'abord tes mots dans 🎯 Le sens (ou relis-les jusqu'à 🟠), ils arrivent ensuite ici.</source>
        <translation>Sound comes after Meaning: get your words right in 🎯 Meaning first (or review them until 🟠), then they show up here.</translation>
    </message>
    <message>
        <source>Les plus gardés</source>
        <translation>Most kept</translation>
    </message>
    <message>
        <source>Clique sur un mot : sa fiche complète s'ouvre dessous.</source>
        <translation>Click a word: its full card opens below.</translation>
    </message>
    <message>
        <source>vu %d×</source>
        <translation>seen %d×</translation>
    </message>
    <message>
        <source>gardé %d×</source>
        <translation>kept %d×</translation>
    </message>
    <message>
        <source>relu %d×</source>
        <translation>reviewed %d×</translation>
    </message>
    <message>
        <source>Lieu introuvable (il faut une connexion Internet).</source>
        <translation>Place not found (an internet connection is needed).</translation>
    </message>
    <message>
        <source>Copié</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>aujourd'hui</source>
        <translation>today</translation>
    </message>
    <message>
        <source>nouveaux</source>
        <translation>new</translation>
    </message>
    <message>
        <source>consultés</source>
        <translation>looked up</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Objectif : favoris ☆ par jour</source>
        <translation>Goal: ☆ favorites per day</translation>
    </message>
    <message>
        <source>désactivé</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Les mots apparaîtront ici dès que tu en auras survolé.</source>
        <translation>Words will show up here as soon as you've hovered over some.</translation>
    </message>
    <message>
        <source>7 jours</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>30 jours</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>jours d'affilée</source>
        <translation>days in a row</translation>
    </message>
    <message>
        <source>Aller plus loin</source>
        <translation>Go further</translation>
    </message>
    <message>
        <source>Orlyn marche déjà sans rien installer. Ces étapes rendent les fiches plus riches.</source>
        <translation>Orlyn already works without installing anything. These steps make the entries richer.</translation>
    </message>
    <message>
        <source>Langues de traduction hors ligne</source>
        <translation>Offline translation languages</translation>
    </message>
    <message>
        <source>Ajoute une clé dans l'onglet IA. Facultatif.</source>
        <translation>Add a key in the AI tab. Optional.</translation>
    </message>
    <message>
        <source>article</source>
        <translation>article</translation>
    </message>
    <message>
        <source>Son automatique activé</source>
        <translation>Auto-play sound on</translation>
    </message>
    <message>
        <source>Son automatique désactivé</source>
        <translation>Auto-play sound off</translation>
    </message>
    <message>
        <source>Comment le faire</source>
        <translation>How to do it</translation>
    </message>
    <message>
        <source>Piège fréquent</source>
        <translation>Common trap</translation>
    </message>
    <message>
        <source>avant</source>
        <translation>front</translation>
    </message>
    <message>
        <source>arrière</source>
        <translation>back</translation>
    </message>
    <message>
        <source>lèvres arrondies</source>
        <translation>rounded lips</translation>
    </message>
    <message>
        <source>lèvres étirées</source>
        <translation>spread lips</translation>
    </message>
    <message>
        <source>Schéma de profil de la bouche</source>
        <translation>Side view diagram of the mouth</translation>
    </message>
    <message>
        <source>Position de la langue pour cette voyelle</source>
        <translation>Tongue position for this vowel</translation>
    </message>
    <message>
        <source>Clique un son pour sa fiche</source>
        <translation>Click a sound to see its card</translation>
    </message>
    <message>
        <source>Son seul</source>
        <translation>Sound only</translation>
    </message>
    <message>
        <source>Écouter le mot exemple</source>
        <translation>Listen to the example word</translation>
    </message>
    <message>
        <source>Pas encore de fiche pour ce symbole.</source>
        <translation>No card for this symbol yet.</translation>
    </message>
    <message>
        <source>Ouvrir une nouvelle fiche</source>
        <translation>Open a new card</translation>
    </message>
    <message>
        <source>Langue des définitions</source>
        <translation>Definition language</translation>
    </message>
    <message>
        <source>Langue de l'app (automatique)</source>
        <translation>App language (automatic)</translation>
    </message>
    <message>
        <source>Celle du dictionnaire (sans traduire)</source>
        <translation>The dictionary's language (no translation)</translation>
    </message>
    <message>
        <source>Définition traduite de</source>
        <translation>Definition translated from</translation>
    </message>
    <message>
        <source>Voir l'original</source>
        <translation>Show original</translation>
    </message>
    <message>
        <source>Voir la traduction</source>
        <translation>Show translation</translation>
    </message>
    <message>
        <source>français</source>
        <translation>French</translation>
    </message>
    <message>
        <source>anglais</source>
        <translation>English</translation>
    </message>
    <message>
        <source>chinois</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>japonais</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>russe</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>thaï</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>nom propre</source>
        <translation>proper noun</translation>
    </message>
    <message>
        <source>préfixe</source>
        <translation>prefix</translation>
    </message>
    <message>
        <source>suffixe</source>
        <translation>suffix</translation>
    </message>
    <message>
        <source>nom</source>
        <translation>noun</translation>
    </message>
    <message>
        <source>verbe</source>
        <translation>verb</translation>
    </message>
    <message>
        <source>adjectif</source>
        <translation>adjective</translation>
    </message>
    <message>
        <source>adverbe</source>
        <translation>adverb</translation>
    </message>
    <message>
        <source>pronom</source>
        <translation>pronoun</translation>
    </message>
    <message>
        <source>déterminant</source>
        <translation>determiner</translation>
    </message>
    <message>
        <source>préposition</source>
        <translation>preposition</translation>
    </message>
    <message>
        <source>conjonction</source>
        <translation>conjunction</translation>
    </message>
    <message>
        <source>interjection</source>
        <translation>interjection</translation>
    </message>
    <message>
        <source>particule</source>
        <translation>particle</translation>
    </message>
    <message>
        <source>nombre</source>
        <translation>number</translation>
    </message>
    <message>
        <source>classificateur</source>
        <translation>measure word</translation>
    </message>
    <message>
        <source>cl.</source>
        <translation>cl.</translation>
    </message>
    <message>
        <source>expression</source>
        <translation>expression</translation>
    </message>
    <message>
        <source>nom masculin</source>
        <translation>masculine noun</translation>
    </message>
    <message>
        <source>nom féminin</source>
        <translation>feminine noun</translation>
    </message>
    <message>
        <source>Japonais</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Russe</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Caractères chinois seuls (sans kana) : lire comme</source>
        <translation>Chinese characters only (no kana): read as</translation>
    </message>
    <message>
        <source>Un texte avec des kana (ひらがな / カタカナ) est toujours lu en japonais. Le bouton ⇄ en haut de la orlyn change aussi ce choix.</source>
        <translation>Text with kana (ひらがな / カタカナ) is always read as Japanese. The ⇄ button at the top of the bubble also changes this choice.</translation>
    </message>
    <message>
        <source>Mauvaise langue ? Ruzera ce mot dans l'autre langue (gardé jusqu'au prochain changement)</source>
        <translation>Wrong language? Read this word in the other language (kept until the next change)</translation>
    </message>
    <message>
        <source>Pas de définition dans cette langue</source>
        <translation>No definition in this language</translation>
    </message>
    <message>
        <source>gardé jusqu'au prochain changement</source>
        <translation>kept until the next change</translation>
    </message>
    <message>
        <source>Transparence (flou derrière la orlyn)</source>
        <translation>Transparency (blur behind the bubble)</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Dossier des mises à jour introuvable (~/Applications/Orlyn).</source>
        <translation>Updates folder not found (~/Applications/Orlyn).</translation>
    </message>
    <message>
        <source>Nouvelle version disponible</source>
        <translation>New version available</translation>
    </message>
    <message>
        <source>installée</source>
        <translation>installed</translation>
    </message>
    <message>
        <source>Orlyn est à jour</source>
        <translation>Orlyn is up to date</translation>
    </message>
    <message>
        <source>rapport d'erreur</source>
        <translation>error report</translation>
    </message>
    <message>
        <source>Mises à jour</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Vérifier les mises à jour</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Mettre à jour maintenant</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>Vérifier les mises à jour…</source>
        <translation>Check for updates…</translation>
    </message>
    <message>
        <source>Signaler un problème…</source>
        <translation>Report a problem…</translation>
    </message>
    <message>
        <source>menu Orlyn → Mettre à jour</source>
        <translation>Orlyn menu → Update</translation>
    </message>
    <message>
        <source>Icône de l'app</source>
        <translation>App icon</translation>
    </message>
    <message>
        <source>Icône</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Orlyn — orlyn de nuit</source>
        <translation>Orlyn — night bubble</translation>
    </message>
    <message>
        <source>Phrase surlignée</source>
        <translation>Highlighted sentence</translation>
    </message>
    <message>
        <source>Écouter</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Corriger</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>L'IA d'Apple n'est pas disponible.</source>
        <translation>Apple's AI isn't available.</translation>
    </message>
    <message>
        <source>Exporter ici</source>
        <translation>Export here</translation>
    </message>
    <message>
        <source>Quels mots ?</source>
        <translation>Which words?</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Tout</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Aujourd'hui</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>7 derniers jours</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>30 derniers jours</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>Choisir les dates…</source>
        <translation>Choose dates…</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Au</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Un fichier par langue</source>
        <translation>One file per language</translation>
    </message>
    <message>
        <source>mot(s)…</source>
        <translation>word(s)…</translation>
    </message>
    <message>
        <source>Supprimer ces</source>
        <translation>Delete these</translation>
    </message>
    <message>
        <source>mots</source>
        <translation>words</translation>
    </message>
    <message>
        <source>Supprimer ces mots ?</source>
        <translation>Delete these words?</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>mots seront retirés (langues et période choisies). Exporte-les d'abord si tu veux les garder.</source>
        <translation>words will be removed (chosen languages and period). Export them first if you want to keep them.</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Vérifier les langues de traduction</source>
        <translation>Check translation languages</translation>
    </message>
    <message>
        <source>Chaque traduction a besoin des DEUX langues téléchargées (ex. chinois → français : chinois + français).</source>
        <translation>Each translation needs BOTH languages downloaded (e.g. Chinese → French: Chinese + French).</translation>
    </message>
    <message>
        <source>prête</source>
        <translation>ready</translation>
    </message>
    <message>
        <source>non disponible</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>Mot</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Pinyin</source>
        <translation>Pinyin</translation>
    </message>
    <message>
        <source>Simplifié</source>
        <translation>Simplified</translation>
    </message>
    <message>
        <source>Traditionnel</source>
        <translation>Traditional</translation>
    </message>
    <message>
        <source>Définition</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>Traduction FR</source>
        <translation>FR translation</translation>
    </message>
    <message>
        <source>Traduction EN</source>
        <translation>EN translation</translation>
    </message>
    <message>
        <source>Traduction 简</source>
        <translation>简 translation</translation>
    </message>
    <message>
        <source>Traduction 繁</source>
        <translation>繁 translation</translation>
    </message>
    <message>
        <source>Traduction ไทย</source>
        <translation>ไทย translation</translation>
    </message>
    <message>
        <source>Traduction RU</source>
        <translation>Russian translation</translation>
    </message>
    <message>
        <source>Traduction PL</source>
        <translation>Polish translation</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Sentence</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>+ d'exemples</source>
        <translation>+ more examples</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Anglais</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Anki (texte séparé par tabulations)</source>
        <translation>Anki (tab-separated text)</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Au simple survol</source>
        <translation>On simple hover</translation>
    </message>
    <message>
        <source>Aucun exemple trouvé pour ce mot.</source>
        <translation>No examples found for this word.</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Autorisations</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Orlyn</source>
        <translation>Orlyn</translation>
    </message>
    <message>
        <source>Orlyn : autorise l'« Enregistrement de l'écran » (Réglages)</source>
        <translation>Orlyn: allow “Screen Recording” (Settings)</translation>
    </message>
    <message>
        <source>CSV (Excel, Numbers, Google Sheets)</source>
        <translation>CSV (Excel, Numbers, Google Sheets)</translation>
    </message>
    <message>
        <source>Caractères</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>Chine continentale</source>
        <translation>Mainland China</translation>
    </message>
    <message>
        <source>Chinois</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Chinois simplifié</source>
        <translation>Simplified Chinese</translation>
    </message>
    <message>
        <source>Chinois traditionnel</source>
        <translation>Traditional Chinese</translation>
    </message>
    <message>
        <source>Clé (radical) :</source>
        <translation>Radical:</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Colonnes à exporter :</source>
        <translation>Columns to export:</translation>
    </message>
    <message>
        <source>Composant graphique (pas un mot à lui seul).</source>
        <translation>Graphic component (not a word on its own).</translation>
    </message>
    <message>
        <source>Composants :</source>
        <translation>Components:</translation>
    </message>
    <message>
        <source>Composants : </source>
        <translation>Components: </translation>
    </message>
    <message>
        <source>Conjugaison des verbes</source>
        <translation>Verb conjugation</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Dictionnaire de définition</source>
        <translation>Definition dictionary</translation>
    </message>
    <message>
        <source>Données : Make Me a Hanzi</source>
        <translation>Data: Make Me a Hanzi</translation>
    </message>
    <message>
        <source>Désactivé</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <source>IA</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>IA utilisée</source>
        <translation>AI used</translation>
    </message>
    <message>
        <source>Journal de diagnostic (debug.log)</source>
        <translation>Diagnostic log (debug.log)</translation>
    </message>
    <message>
        <source>Fichiers de données abîmés (le reste de chaque fichier sert encore) :</source>
        <translation>Damaged data files (the rest of each file is still used):</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Le chinois de la traduction suit ton choix simplifié / traditionnel (onglet Chinois).</source>
        <translation>The Chinese in translations follows your simplified / traditional choice (Chinese tab).</translation>
    </message>
    <message>
        <source>Lire le son automatiquement</source>
        <translation>Play sound automatically</translation>
    </message>
    <message>
        <source>Marche dans la orlyn et dans la plupart des apps.</source>
        <translation>Works in the bubble and in most apps.</translation>
    </message>
    <message>
        <source>Mini-orlyn quand je survole un mot à l'intérieur de la orlyn</source>
        <translation>Mini bubble when I hover over a word inside the bubble</translation>
    </message>
    <message>
        <source>Montrer chaque caractère séparément sous le mot</source>
        <translation>Show each character separately under the word</translation>
    </message>
    <message>
        <source>Mots</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>Mots anglais → thaï</source>
        <translation>English → Thai words</translation>
    </message>
    <message>
        <source>Mots chinois → thaï</source>
        <translation>Chinese → Thai words</translation>
    </message>
    <message>
        <source>Mots français → thaï</source>
        <translation>French → Thai words</translation>
    </message>
    <message>
        <source>Mots thaïs</source>
        <translation>Thai words</translation>
    </message>
    <message>
        <source>Pas de définition dans le dictionnaire choisi.</source>
        <translation>No definition in the chosen dictionary.</translation>
    </message>
    <message>
        <source>Pas de définition trouvée.</source>
        <translation>No definition found.</translation>
    </message>
    <message>
        <source>Quand afficher la orlyn</source>
        <translation>When to show the bubble</translation>
    </message>
    <message>
        <source>Quitter Orlyn</source>
        <translation>Quit Orlyn</translation>
    </message>
    <message>
        <source>Raccourci activer / désactiver</source>
        <translation>On / off shortcut</translation>
    </message>
    <message>
        <source>Raccourcis</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Relancer Orlyn</source>
        <translation>Relaunch Orlyn</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Réglages…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Simplifié + traditionnel</source>
        <translation>Simplified + traditional</translation>
    </message>
    <message>
        <source>Simplifié seulement</source>
        <translation>Simplified only</translation>
    </message>
    <message>
        <source>Surligner un mot le définit, surligner une phrase la traduit</source>
        <translation>Highlighting a word defines it, highlighting a sentence translates it</translation>
    </message>
    <message>
        <source>Taïwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tester et confidentialité</source>
        <translation>Test and privacy</translation>
    </message>
    <message>
        <source>Services en ligne</source>
        <translation>Online services</translation>
    </message>
    <message>
        <source>Ces services reçoivent le mot, le nom ou le texte qu'Orlyn leur demande. Décoche un service : Orlyn ne lui envoie plus rien.</source>
        <translation>These services receive the word, name or text Orlyn asks them about. Untick a service: Orlyn sends it nothing more.</translation>
    </message>
    <message>
        <source>Encyclopédie (noms, lieux, œuvres sous le pointeur)</source>
        <translation>Encyclopedia (names, places, works under the pointer)</translation>
    </message>
    <message>
        <source>Résumés des œuvres choisies</source>
        <translation>Summaries of the chosen works</translation>
    </message>
    <message>
        <source>Recherche des lieux sur la carte</source>
        <translation>Place search on the map</translation>
    </message>
    <message>
        <source>Images de la carte</source>
        <translation>Map images</translation>
    </message>
    <message>
        <source>Serveur de traduction</source>
        <translation>Translation server</translation>
    </message>
    <message>
        <source>Serveur Orlyn (IA Orlyn, taux de change, statistiques)</source>
        <translation>Orlyn server (Orlyn AI, exchange rates, statistics)</translation>
    </message>
    <message>
        <source>Modèle local</source>
        <translation>Local model</translation>
    </message>
    <message>
        <source>Taux de change de la banque centrale</source>
        <translation>Central bank exchange rates</translation>
    </message>
    <message>
        <source>Pas de taux pour %@</source>
        <translation>No rate for %@</translation>
    </message>
    <message>
        <source>Taux de change désactivés dans « Services en ligne »</source>
        <translation>Exchange rates switched off in “Online services”</translation>
    </message>
    <message>
        <source>Aucune adresse : rien n'est envoyé</source>
        <translation>No address: nothing is sent</translation>
    </message>
    <message>
        <source>Tester la connexion</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <source>Texte surligné</source>
        <translation>Highlighted text</translation>
    </message>
    <message>
        <source>Thaï</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Touche à maintenir</source>
        <translation>Key to hold</translation>
    </message>
    <message>
        <source>Tout lire</source>
        <translation>Read all</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Traditionnel seulement</source>
        <translation>Traditional only</translation>
    </message>
    <message>
        <source>Traduction de la phrase</source>
        <translation>Sentence translation</translation>
    </message>
    <message>
        <source>Traduction en anglais</source>
        <translation>English translation</translation>
    </message>
    <message>
        <source>Traduction en chinois</source>
        <translation>Chinese translation</translation>
    </message>
    <message>
        <source>Traduction en français</source>
        <translation>French translation</translation>
    </message>
    <message>
        <source>Traduction en thaï</source>
        <translation>Thai translation</translation>
    </message>
    <message>
        <source>Traduction française du mot</source>
        <translation>French translation of the word</translation>
    </message>
    <message>
        <source>Traduction thaïe du mot</source>
        <translation>Thai translation of the word</translation>
    </message>
    <message>
        <source>Traduire</source>
        <translation>Translate</translation>
    </message>
    <message>
        <source>Traduire les phrases (exemples et texte surligné) en</source>
        <translation>Translate sentences (examples and highlighted text) into</translation>
    </message>
    <message>
        <source>Traduire vers le thaï</source>
        <translation>Translate into Thai</translation>
    </message>
    <message>
        <source>Version courte</source>
        <translation>Short version</translation>
    </message>
    <message>
        <source>Voir toute la définition</source>
        <translation>See the full definition</translation>
    </message>
    <message>
        <source>Voix</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Écouter la phrase</source>
        <translation>Listen to the sentence</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>installée le</source>
        <translation>installed</translation>
    </message>
    <message>
        <source>Retirer ce mot</source>
        <translation>Remove this word</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Traduction plus fine</source>
        <translation>More precise translation</translation>
    </message>
    <message>
        <source>Explication dans le contexte</source>
        <translation>Explanation in context</translation>
    </message>
    <message>
        <source>enregistré</source>
        <translation>saved</translation>
    </message>
    <message>
        <source>retiré</source>
        <translation>removed</translation>
    </message>
    <message>
        <source>Conjugaison</source>
        <translation>Conjugation</translation>
    </message>
    <message>
        <source>Exemples</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Retirer des mots enregistrés</source>
        <translation>Remove from saved words</translation>
    </message>
    <message>
        <source>Garder ce mot (export CSV / Anki dans les Réglages)</source>
        <translation>Keep this word (CSV / Anki export in Settings)</translation>
    </message>
    <message>
        <source>Repères de grammaire</source>
        <translation>Grammar basics</translation>
    </message>
    <message>
        <source>Repères de grammaire…</source>
        <translation>Grammar basics…</translation>
    </message>
    <message>
        <source>Ordre des mots</source>
        <translation>Word order</translation>
    </message>
    <message>
        <source>Natures des mots</source>
        <translation>Parts of speech</translation>
    </message>
    <message>
        <source>Prépositions et particules</source>
        <translation>Prepositions and particles</translation>
    </message>
    <message>
        <source>Temps et aspects</source>
        <translation>Tenses and aspects</translation>
    </message>
    <message>
        <source>Voir le tableau de cette langue</source>
        <translation>See this language's table</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Traduire une zone de l'écran</source>
        <translation>Translate an area of the screen</translation>
    </message>
    <message>
        <source>Écouter le mot affiché</source>
        <translation>Listen to the word shown</translation>
    </message>
    <message>
        <source>Son automatique oui / non</source>
        <translation>Auto-play sound on / off</translation>
    </message>
    <message>
        <source>Activer / désactiver Orlyn</source>
        <translation>Turn Orlyn on / off</translation>
    </message>
    <message>
        <source>Fermer toutes les orlyns (même épinglées)</source>
        <translation>Close all bubbles (even pinned ones)</translation>
    </message>
    <message>
        <source>Afficher / masquer cette liste</source>
        <translation>Show / hide this list</translation>
    </message>
    <message>
        <source>Fermer la orlyn</source>
        <translation>Close the bubble</translation>
    </message>
    <message>
        <source>Clic ailleurs</source>
        <translation>Click elsewhere</translation>
    </message>
    <message>
        <source>Échap</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Fermer cette liste</source>
        <translation>Close this list</translation>
    </message>
    <message>
        <source>Dans la orlyn</source>
        <translation>In the bubble</translation>
    </message>
    <message>
        <source>Déplacer la orlyn</source>
        <translation>Move the bubble</translation>
    </message>
    <message>
        <source>Compteur −1</source>
        <translation>Counter −1</translation>
    </message>
    <message>
        <source>Encore une fois : compteur +1</source>
        <translation>Once more: counter +1</translation>
    </message>
    <message>
        <source>C'est la bonne traduction : la mettre en premier et garder le mot</source>
        <translation>This is the right translation: put it first and keep the word</translation>
    </message>
    <message>
        <source>Mes mots</source>
        <translation>My words</translation>
    </message>
    <message>
        <source>Mes mots…</source>
        <translation>My words…</translation>
    </message>
    <message>
        <source>Ouvrir mes mots</source>
        <translation>Open my words</translation>
    </message>
    <message>
        <source>Chengyu</source>
        <translation>Chengyu</translation>
    </message>
    <message>
        <source>Chengyu croisés au survol (même sans ☆). ☆ pour les garder dans mes mots.</source>
        <translation>Chengyu you came across while hovering (even without ☆). ☆ to keep them in my words.</translation>
    </message>
    <message>
        <source>Aucun chengyu croisé pour l'instant.</source>
        <translation>No chengyu come across yet.</translation>
    </message>
    <message>
        <source>Afficher d'abord une petite icône Orlyn (cliquer dessus pour l'analyse)</source>
        <translation>Show a small Orlyn icon first (click it for the analysis)</translation>
    </message>
    <message>
        <source>Analyser avec Orlyn</source>
        <translation>Analyze with Orlyn</translation>
    </message>
    <message>
        <source>Dans la phrase :</source>
        <translation>In the sentence:</translation>
    </message>
    <message>
        <source>nom officiel</source>
        <translation>official name</translation>
    </message>
    <message>
        <source>Ajouter à</source>
        <translation>Add to</translation>
    </message>
    <message>
        <source>Ajouter ce nom à la banque de l'œuvre (le survol le reconnaîtra)</source>
        <translation>Add this name to the work's term bank (hovering will recognize it)</translation>
    </message>
    <message>
        <source>Origine du mot</source>
        <translation>Word origin</translation>
    </message>
    <message>
        <source>L'IA n'a pas pu répondre.</source>
        <translation>The AI couldn't answer.</translation>
    </message>
    <message>
        <source>nom propre (translittération probable)</source>
        <translation>proper noun (probable transliteration)</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>on</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Ajoute ta clé DeepSeek dans Réglages → IA.</source>
        <translation>Add your DeepSeek key in Settings → AI.</translation>
    </message>
    <message>
        <source>Service injoignable. En Chine, Claude et ChatGPT sont bloqués : choisis DeepSeek dans Réglages → IA.</source>
        <translation>Service unreachable. In China, Claude and ChatGPT are blocked: choose DeepSeek in Settings → AI.</translation>
    </message>
    <message>
        <source>Une zone de l'écran</source>
        <translation>An area of the screen</translation>
    </message>
    <message>
        <source>Apprendre</source>
        <translation>Learn</translation>
    </message>
    <message>
        <source>Langues</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Plus de dictionnaires</source>
        <translation>More dictionaries</translation>
    </message>
    <message>
        <source>Orlyns de savon (officielle)</source>
        <translation>Soap bubbles (official)</translation>
    </message>
    <message>
        <source>IA de secours (si la première ne répond pas, par exemple en Chine)</source>
        <translation>Backup AI (if the first one doesn't respond, for example in China)</translation>
    </message>
    <message>
        <source>IA de secours</source>
        <translation>Backup AI</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>None</translation>
    </message>
    <message>
        <source>En Chine, utiliser directement l'IA de secours</source>
        <translation>In China, use the backup AI directly</translation>
    </message>
    <message>
        <source>Entre une clé pour chaque IA. Orlyn passe toute seule à l'IA de secours quand la première est injoignable, puis revient à la première 30 minutes plus tard.</source>
        <translation>Enter a key for each AI. Orlyn switches to the backup AI on its own when the first one is unreachable, then goes back to the first one 30 minutes later.</translation>
    </message>
    <message>
        <source>Guide et astuces</source>
        <translation>Guide and tips</translation>
    </message>
    <message>
        <source>Guide et astuces…</source>
        <translation>Guide and tips…</translation>
    </message>
    <message>
        <source>Ouvrir le guide</source>
        <translation>Open the guide</translation>
    </message>
    <message>
        <source>Bienvenue dans Orlyn</source>
        <translation>Welcome to Orlyn</translation>
    </message>
    <message>
        <source>Survole un mot</source>
        <translation>Hover over a word</translation>
    </message>
    <message>
        <source>Nouvelle fenêtre = 1 ou 2 secondes</source>
        <translation>New window = 1 or 2 seconds</translation>
    </message>
    <message>
        <source>La première fois dans une nouvelle fenêtre (Chrome, YouTube, WeChat, Claude…), Orlyn met un petit moment à lire le contenu. Ensuite le survol est instantané. Pas d'inquiétude !</source>
        <translation>The first time in a new window (Chrome, YouTube, WeChat, Claude…), Orlyn takes a moment to read the content. After that, hovering is instant. No worries!</translation>
    </message>
    <message>
        <source>Surligne une phrase</source>
        <translation>Highlight a sentence</translation>
    </message>
    <message>
        <source>Pour les sous-titres de vidéos, les images et les PDF scannés : encadre la zone, Orlyn la lit.</source>
        <translation>For video subtitles, images and scanned PDFs: draw a box around the area, Orlyn reads it.</translation>
    </message>
    <message>
        <source>☆ Garde tes mots</source>
        <translation>☆ Keep your words</translation>
    </message>
    <message>
        <source>Chaque mot est gardé avec sa phrase. Liste dans « Mes mots », export Anki dans Réglages → Mots.</source>
        <translation>Each word is kept with its sentence. List in “My words”, Anki export in Settings → Words.</translation>
    </message>
    <message>
        <source>Choisis l'œuvre</source>
        <translation>Choose the work</translation>
    </message>
    <message>
        <source>Série, film, livre : indique la source dans la orlyn, l'IA respecte les noms et le vocabulaire de l'œuvre.</source>
        <translation>TV show, movie, book: set the source in the bubble, the AI respects the work's names and vocabulary.</translation>
    </message>
    <message>
        <source>IA : une principale et une de secours</source>
        <translation>AI: a main one and a backup</translation>
    </message>
    <message>
        <source>Ajoute une clé dans Réglages → IA (Claude, ChatGPT, ou DeepSeek qui marche aussi en Chine). Si la première ne répond pas, Orlyn passe à l'autre toute seule.</source>
        <translation>Add a key in Settings → AI (Claude, ChatGPT, or DeepSeek, which also works in China). If the first one doesn't respond, Orlyn switches to the other on its own.</translation>
    </message>
    <message>
        <source>Ce guide reste dans le menu Orlyn → Aide.</source>
        <translation>This guide stays in the Orlyn menu → Help.</translation>
    </message>
    <message>
        <source>C'est parti</source>
        <translation>Let's go</translation>
    </message>
    <message>
        <source>Il manque la clé</source>
        <translation>The key is missing</translation>
    </message>
    <message>
        <source>dans Réglages → IA.</source>
        <translation>in Settings → AI.</translation>
    </message>
    <message>
        <source>Ouvrir les Réglages</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>clé</source>
        <translation>key</translation>
    </message>
    <message>
        <source>Ruzera</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>Ruzera mes phrases…</source>
        <translation>Review my sentences…</translation>
    </message>
    <message>
        <source>Toutes les œuvres</source>
        <translation>All works</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Sentences</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Structures</translation>
    </message>
    <message>
        <source>Tout est relu pour aujourd'hui.</source>
        <translation>Everything is reviewed for today.</translation>
    </message>
    <message>
        <source>Rien à relire pour l'instant.</source>
        <translation>Nothing to review for now.</translation>
    </message>
    <message>
        <source>Les phrases reviennent le lendemain de leur ajout, puis de plus en plus rarement quand tu les sais.</source>
        <translation>Sentences come back the day after you add them, then less and less often as you learn them.</translation>
    </message>
    <message>
        <source>Relu aujourd'hui :</source>
        <translation>Reviewed today:</translation>
    </message>
    <message>
        <source>%d mots à relire · environ %d min</source>
        <translation>%d words to review · about %d min</translation>
    </message>
    <message>
        <source>%d mot à relire · environ %d min</source>
        <translation>%d word to review · about %d min</translation>
    </message>
    <message>
        <source>ajouté le</source>
        <translation>added</translation>
    </message>
    <message>
        <source>relu</source>
        <translation>reviewed</translation>
    </message>
    <message>
        <source>%d mots à relire aujourd'hui — menu Orlyn → Mes mots → Ruzera</source>
        <translation>%d words to review today — Orlyn menu → My words → Review</translation>
    </message>
    <message>
        <source>Ta phrase</source>
        <translation>Your sentence</translation>
    </message>
    <message>
        <source>Rappel au lancement : mots à relire aujourd'hui</source>
        <translation>Reminder at launch: words to review today</translation>
    </message>
    <message>
        <source>Bien viser avec la lecture de l'écran</source>
        <translation>Aim well with screen reading</translation>
    </message>
    <message>
        <source>a. Vise le milieu du caractère. b. Pour un mot, vise plutôt son premier caractère. c. Si un mot est coupé, surligne-le ou utilise ⌃⌥A.</source>
        <translation>a. Aim at the middle of the character. b. For a word, aim at its first character instead. c. If a word is cut off, highlight it or use ⌃⌥A.</translation>
    </message>
    <message>
        <source>Pourquoi relire ?</source>
        <translation>Why review?</translation>
    </message>
    <message>
        <source>Ce qu'on sait de la mémoire des langues : la répétition espacée marche, la phrase en contexte bat le mot isolé, et le plus fort, c'est de recroiser le mot en lisant. Ruzera et « 📎 Ta phrase » vont dans ce sens.</source>
        <translation>What we know about language memory: spaced repetition works, a sentence in context beats an isolated word, and the strongest thing is running into the word again while reading. Review and “📎 Your sentence” go in that direction.</translation>
    </message>
    <message>
        <source>Ranger mes ☆ par thème avec l'IA</source>
        <translation>Sort my ☆ by theme with AI</translation>
    </message>
    <message>
        <source>Tous les thèmes</source>
        <translation>All themes</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Vie quotidienne</source>
        <translation>Daily life</translation>
    </message>
    <message>
        <source>Nourriture</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Travail et affaires</source>
        <translation>Work and business</translation>
    </message>
    <message>
        <source>Argent et économie</source>
        <translation>Money and economy</translation>
    </message>
    <message>
        <source>Politique et société</source>
        <translation>Politics and society</translation>
    </message>
    <message>
        <source>Histoire et armée</source>
        <translation>History and military</translation>
    </message>
    <message>
        <source>Santé et corps</source>
        <translation>Health and body</translation>
    </message>
    <message>
        <source>Sentiments et relations</source>
        <translation>Feelings and relationships</translation>
    </message>
    <message>
        <source>Voyage et lieux</source>
        <translation>Travel and places</translation>
    </message>
    <message>
        <source>Culture et loisirs</source>
        <translation>Culture and leisure</translation>
    </message>
    <message>
        <source>Nature et météo</source>
        <translation>Nature and weather</translation>
    </message>
    <message>
        <source>Sciences et technique</source>
        <translation>Science and technology</translation>
    </message>
    <message>
        <source>C'est quoi ?</source>
        <translation>What is it?</translation>
    </message>
    <message>
        <source>Expliquer ce que c'est</source>
        <translation>Explain what it is</translation>
    </message>
    <message>
        <source>C'est quoi ? Le concept expliqué simplement</source>
        <translation>What is it? The concept explained simply</translation>
    </message>
    <message>
        <source>Fermer les orlyns</source>
        <translation>Close bubbles</translation>
    </message>
    <message>
        <source>Raccourci déjà utilisé par une autre app</source>
        <translation>Shortcut already used by another app</translation>
    </message>
    <message>
        <source>Orlyn ne peut pas l'utiliser. Choisis une autre lettre, ou désactive-le dans Orlyn. Tu peux le changer à tout moment : ⌥K ou Réglages → Général → Raccourcis.</source>
        <translation>Orlyn can't use it. Choose another letter, or turn it off in Orlyn. You can change it at any time: ⌥K or Settings → General → Shortcuts.</translation>
    </message>
    <message>
        <source>Changer la lettre…</source>
        <translation>Change the letter…</translation>
    </message>
    <message>
        <source>Désactiver dans Orlyn</source>
        <translation>Turn off in Orlyn</translation>
    </message>
    <message>
        <source>Raccourci désactivé — ⌥K pour le réactiver</source>
        <translation>Shortcut turned off — ⌥K to turn it back on</translation>
    </message>
    <message>
        <source>Déjà utilisé par une autre app : choisis une autre lettre.</source>
        <translation>Already used by another app: choose another letter.</translation>
    </message>
    <message>
        <source>La lettre choisie est déjà prise : Orlyn utilise celle-ci.</source>
        <translation>The chosen letter is already taken: Orlyn is using this one.</translation>
    </message>
    <message>
        <source>Coche / décoche pour activer un raccourci ; la lettre suit ton clavier (AZERTY, QWERTY…).</source>
        <translation>Check / uncheck to turn a shortcut on; the letter follows your keyboard (AZERTY, QWERTY…).</translation>
    </message>
    <message>
        <source>Changer ou désactiver un raccourci…</source>
        <translation>Change or turn off a shortcut…</translation>
    </message>
    <message>
        <source>Afficher :</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>Pinyin / lecture</source>
        <translation>Pinyin / reading</translation>
    </message>
    <message>
        <source>Sens</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>Tout voir</source>
        <translation>See all</translation>
    </message>
    <message>
        <source>Espace</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Écouter le mot</source>
        <translation>Listen to the word</translation>
    </message>
    <message>
        <source>Sens de la phrase</source>
        <translation>Sentence meaning</translation>
    </message>
    <message>
        <source>Juste relu</source>
        <translation>Just reviewed</translation>
    </message>
    <message>
        <source>Simple lecture, sans note : revient plus tard</source>
        <translation>Just reading, no rating: comes back later</translation>
    </message>
    <message>
        <source>Ma langue</source>
        <translation>My language</translation>
    </message>
    <message>
        <source>Langue de l'app, des définitions et des traductions</source>
        <translation>Language of the app, definitions and translations</translation>
    </message>
    <message>
        <source>Menus, orlyn, définitions, réponses de l'IA et traductions passent dans cette langue. D'autres langues de traduction peuvent s'ajouter plus bas. Relance Orlyn pour tout mettre à jour.</source>
        <translation>Menus, bubble, definitions, AI answers and translations switch to this language. More translation languages can be added below. Relaunch Orlyn to update everything.</translation>
    </message>
    <message>
        <source>C'est quoi</source>
        <translation>What is it</translation>
    </message>
    <message>
        <source>Pour comprendre</source>
        <translation>To understand</translation>
    </message>
    <message>
        <source>Domaine</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>À relire aujourd'hui</source>
        <translation>To review today</translation>
    </message>
    <message>
        <source>À l'aise ?</source>
        <translation>Confident?</translation>
    </message>
    <message>
        <source>Touches 1–5 · 0</source>
        <translation>Keys 1–5 · 0</translation>
    </message>
    <message>
        <source>Traduction vérifiée ou corrigée</source>
        <translation>Translation checked or corrected</translation>
    </message>
    <message>
        <source>Revérifier le sens avec l'IA</source>
        <translation>Check the meaning again with AI</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Sens du mot</source>
        <translation>Word meaning</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Pas de définition pour</source>
        <translation>No definition for</translation>
    </message>
    <message>
        <source>Chine : 1 畝 = 666,7 m²</source>
        <translation>China: 1 畝 = 666.7 m²</translation>
    </message>
    <message>
        <source>Taïwan : 1 甲 ≈ 0,97 ha</source>
        <translation>Taiwan: 1 甲 ≈ 0.97 ha</translation>
    </message>
    <message>
        <source>Taïwan : 1 台尺 ≈ 30,3 cm</source>
        <translation>Taiwan: 1 台尺 ≈ 30.3 cm</translation>
    </message>
    <message>
        <source>Taïwan : 1 台斤 = 600 g ; Chine : 1 斤 = 500 g</source>
        <translation>Taiwan: 1 台斤 = 600 g; China: 1 斤 = 500 g</translation>
    </message>
    <message>
        <source>Taïwan : 1 兩 = 37,5 g ; Chine : 50 g</source>
        <translation>Taiwan: 1 兩 = 37.5 g; China: 50 g</translation>
    </message>
    <message>
        <source>une place assise</source>
        <translation>a seat</translation>
    </message>
    <message>
        <source>une chambre</source>
        <translation>a bedroom</translation>
    </message>
    <message>
        <source>un studio</source>
        <translation>a studio apartment</translation>
    </message>
    <message>
        <source>un appartement familial</source>
        <translation>a family apartment</translation>
    </message>
    <message>
        <source>un terrain de basket</source>
        <translation>a basketball court</translation>
    </message>
    <message>
        <source>un terrain de foot</source>
        <translation>a soccer field</translation>
    </message>
    <message>
        <source>un petit village</source>
        <translation>a small village</translation>
    </message>
    <message>
        <source>un doigt</source>
        <translation>a finger</translation>
    </message>
    <message>
        <source>une règle d'écolier</source>
        <translation>a school ruler</translation>
    </message>
    <message>
        <source>une personne</source>
        <translation>a person</translation>
    </message>
    <message>
        <source>une voiture</source>
        <translation>a car</translation>
    </message>
    <message>
        <source>12 minutes à pied</source>
        <translation>a 12-minute walk</translation>
    </message>
    <message>
        <source>une heure de voiture</source>
        <translation>an hour's drive</translation>
    </message>
    <message>
        <source>un œuf</source>
        <translation>an egg</translation>
    </message>
    <message>
        <source>une pomme</source>
        <translation>an apple</translation>
    </message>
    <message>
        <source>une grande bouteille d'eau</source>
        <translation>a large bottle of water</translation>
    </message>
    <message>
        <source>un seau d'eau</source>
        <translation>a bucket of water</translation>
    </message>
    <message>
        <source>un adulte</source>
        <translation>an adult</translation>
    </message>
    <message>
        <source>une cuillère à soupe</source>
        <translation>a tablespoon</translation>
    </message>
    <message>
        <source>un verre</source>
        <translation>a glass</translation>
    </message>
    <message>
        <source>une grande bouteille</source>
        <translation>a large bottle</translation>
    </message>
    <message>
        <source>un seau</source>
        <translation>a bucket</translation>
    </message>
    <message>
        <source>une baignoire</source>
        <translation>a bathtub</translation>
    </message>
    <message>
        <source>de</source>
        <translation>of</translation>
    </message>
    <message>
        <source>3 — moyen : même rythme</source>
        <translation>3 — so-so: same pace</translation>
    </message>
    <message>
        <source>4 — à l'aise : étape suivante</source>
        <translation>4 — confident: next step</translation>
    </message>
    <message>
        <source>5 — très à l'aise : deux étapes d'un coup</source>
        <translation>5 — very confident: two steps at once</translation>
    </message>
    <message>
        <source>Accessibilité : autorisée</source>
        <translation>Accessibility: allowed</translation>
    </message>
    <message>
        <source>Accessibilité : pas encore autorisée</source>
        <translation>Accessibility: not allowed yet</translation>
    </message>
    <message>
        <source>Ajoute ta clé ChatGPT (OpenAI) dans Réglages → IA.</source>
        <translation>Add your ChatGPT (OpenAI) key in Settings → AI.</translation>
    </message>
    <message>
        <source>Ajoute ta clé Claude dans Réglages → IA.</source>
        <translation>Add your Claude key in Settings → AI.</translation>
    </message>
    <message>
        <source>Aucun mot chinois trouvé.</source>
        <translation>No Chinese words found.</translation>
    </message>
    <message>
        <source>Aucun texte sélectionné.</source>
        <translation>No text selected.</translation>
    </message>
    <message>
        <source>Aucune phrase pour ce choix.</source>
        <translation>No sentences for this selection.</translation>
    </message>
    <message>
        <source>Avec la touche maintenue</source>
        <translation>While holding the key</translation>
    </message>
    <message>
        <source>Orlyn a besoin de l'accès « Accessibilité » (Réglages).</source>
        <translation>Orlyn needs “Accessibility” access (Settings).</translation>
    </message>
    <message>
        <source>Orlyn activée</source>
        <translation>Orlyn on</translation>
    </message>
    <message>
        <source>Change le classement, le type, l'œuvre ou le thème.</source>
        <translation>Change the sorting, type, work or theme.</translation>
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
        <translation>API key</translation>
    </message>
    <message>
        <source>Clé enregistrée</source>
        <translation>Key saved</translation>
    </message>
    <message>
        <source>Dictionnaire en cours de chargement… réessaie dans une seconde.</source>
        <translation>Dictionary loading… try again in a second.</translation>
    </message>
    <message>
        <source>Délai avant la orlyn :</source>
        <translation>Delay before the bubble:</translation>
    </message>
    <message>
        <source>Enregistrement de l'écran : autorisé</source>
        <translation>Screen Recording: allowed</translation>
    </message>
    <message>
        <source>Hauteur maximale :</source>
        <translation>Maximum height:</translation>
    </message>
    <message>
        <source>Hauteur minimale :</source>
        <translation>Minimum height:</translation>
    </message>
    <message>
        <source>au plus juste</source>
        <translation>fit to content</translation>
    </message>
    <message>
        <source>La orlyn grandit toute seule pour tout montrer, entre ces deux hauteurs.</source>
        <translation>The bubble grows on its own to show everything, between these two heights.</translation>
    </message>
    <message>
        <source>Largeur :</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Le service a refusé la demande :</source>
        <translation>The service refused the request:</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Pas de connexion internet ou service injoignable.</source>
        <translation>No internet connection or service unreachable.</translation>
    </message>
    <message>
        <source>Prête.</source>
        <translation>Ready.</translation>
    </message>
    <message>
        <source>Réglages de Orlyn</source>
        <translation>Orlyn Settings</translation>
    </message>
    <message>
        <source>Réponse vide.</source>
        <translation>Empty response.</translation>
    </message>
    <message>
        <source>Taille du texte :</source>
        <translation>Text size:</translation>
    </message>
    <message>
        <source>Tout afficher</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Un fichier de données était illisible ; une copie a été gardée :</source>
        <translation>A data file couldn't be read; a copy was kept:</translation>
    </message>
    <message>
        <source>Wikipédia</source>
        <translation>Wikipedia</translation>
    </message>
    <message>
        <source>de l'écran</source>
        <translation>of the screen</translation>
    </message>
    <message>
        <source>erreur</source>
        <translation>error</translation>
    </message>
    <message>
        <source>ou clic sur l'icône</source>
        <translation>or click the icon</translation>
    </message>
    <message>
        <source>passé</source>
        <translation>past</translation>
    </message>
    <message>
        <source>présent</source>
        <translation>present</translation>
    </message>
    <message>
        <source>une zone de l'écran</source>
        <translation>an area of the screen</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Jaune (Zhongwen)</source>
        <translation>Yellow (Zhongwen)</translation>
    </message>
    <message>
        <source>Blanc</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Bleu nuit</source>
        <translation>Midnight blue</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Présent</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Passé composé</source>
        <translation>Passé composé</translation>
    </message>
    <message>
        <source>Imparfait</source>
        <translation>Imperfect</translation>
    </message>
    <message>
        <source>Futur</source>
        <translation>Future</translation>
    </message>
    <message>
        <source>Conditionnel</source>
        <translation>Conditional</translation>
    </message>
    <message>
        <source>Subjonctif</source>
        <translation>Subjunctive</translation>
    </message>
    <message>
        <source>Passé simple</source>
        <translation>Passé simple</translation>
    </message>
    <message>
        <source>Impératif</source>
        <translation>Imperative</translation>
    </message>
    <message>
        <source>Participes</source>
        <translation>Participles</translation>
    </message>
    <message>
        <source>Prétérit</source>
        <translation>Past</translation>
    </message>
    <message>
        <source>Forme progressive</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>contraction</source>
        <translation>contraction</translation>
    </message>
    <message>
        <source>j</source>
        <translation>d</translation>
    </message>
    <message>
        <source>Termes</source>
        <translation>Terms</translation>
    </message>
    <message>
        <source>Origine</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Grammaire</source>
        <translation>Grammar</translation>
    </message>
    <message>
        <source>Nuance</source>
        <translation>Nuance</translation>
    </message>
    <message>
        <source>Sens littéral</source>
        <translation>Literal meaning</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Ici</source>
        <translation>Here</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Le sens dans cette phrase, la structure, l'expression</source>
        <translation>The meaning in this sentence, the structure, the expression</translation>
    </message>
    <message>
        <source>Racines, composants, étymologie</source>
        <translation>Roots, components, etymology</translation>
    </message>
    <message>
        <source>Traduire en :</source>
        <translation>Translate into:</translation>
    </message>
    <message>
        <source>Choisis une langue ci-dessus.</source>
        <translation>Choose a language above.</translation>
    </message>
    <message>
        <source>Joindre ce que Orlyn a fait ces 3 dernières minutes</source>
        <translation>Attach what Orlyn did in the last 3 minutes</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>(rien pour l'instant)</source>
        <translation>(nothing yet)</translation>
    </message>
    <message>
        <source>Journal des 3 dernières minutes</source>
        <translation>Log of the last 3 minutes</translation>
    </message>
    <message>
        <source>Envoyer une fois par semaine des statistiques anonymes (version, langues, compteurs — jamais un mot ni une phrase)</source>
        <translation>Send anonymous statistics once a week (version, languages, counters — never a word or a sentence)</translation>
    </message>
    <message>
        <source>Pour savoir combien de personnes utilisent Orlyn, dans quels pays et pour quelles langues.</source>
        <translation>To know how many people use Orlyn, in which countries and for which languages.</translation>
    </message>
    <message>
        <source>Ce modèle n'existe plus chez le fournisseur : choisis-en un autre dans Réglages → IA → Modèles.</source>
        <translation>This model no longer exists at the provider: choose another one in Settings → AI → Models.</translation>
    </message>
    <message>
        <source>Modèle IA mis à jour :</source>
        <translation>AI model updated:</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Models</translation>
    </message>
    <message>
        <source>Charger la liste</source>
        <translation>Load the list</translation>
    </message>
    <message>
        <source>Liste indisponible : vérifie la clé et la connexion.</source>
        <translation>List unavailable: check the key and the connection.</translation>
    </message>
    <message>
        <source>an</source>
        <translation>yr</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>or</translation>
    </message>
    <message>
        <source>Chercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Toutes les langues</source>
        <translation>All languages</translation>
    </message>
    <message>
        <source>%d mots vus</source>
        <translation>%d words seen</translation>
    </message>
    <message>
        <source>Exporter CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Jours</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Première fois</source>
        <translation>First time</translation>
    </message>
    <message>
        <source>Un mot compte comme « vu » quand sa orlyn est restée affichée au moins 1,2 seconde ; un jour = une fois.</source>
        <translation>A word counts as “seen” when its bubble has stayed on screen for at least 1.2 seconds; one day = once.</translation>
    </message>
    <message>
        <source>Exporté</source>
        <translation>Exported</translation>
    </message>
    <message>
        <source>Vus</source>
        <translation>Seen</translation>
    </message>
    <message>
        <source>Ouvrir la fiche complète</source>
        <translation>Open the full card</translation>
    </message>
    <message>
        <source>rien pour l'instant</source>
        <translation>nothing yet</translation>
    </message>
    <message>
        <source>%d questions</source>
        <translation>%d questions</translation>
    </message>
    <message>
        <source>IA aujourd'hui</source>
        <translation>AI today</translation>
    </message>
    <message>
        <source>IA ce mois-ci</source>
        <translation>AI this month</translation>
    </message>
    <message>
        <source>IA le mois dernier</source>
        <translation>AI last month</translation>
    </message>
    <message>
        <source>Ce que tu consommes (estimation)</source>
        <translation>What you use (estimate)</translation>
    </message>
    <message>
        <source>Ce mois-ci</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>Le mois dernier</source>
        <translation>Last month</translation>
    </message>
    <message>
        <source>Calculé avec les prix publics des fournisseurs, à partir de ce que chaque réponse indique. Le chiffre exact est sur leur site.</source>
        <translation>Calculated with the providers' public prices, based on what each answer reports. The exact figure is on their website.</translation>
    </message>
    <message>
        <source>J'apprends</source>
        <translation>I'm learning</translation>
    </message>
    <message>
        <source>Orlyn traduit seulement vers</source>
        <translation>Orlyn only translates into</translation>
    </message>
    <message>
        <source>Tes langues</source>
        <translation>Your languages</translation>
    </message>
    <message>
        <source>Mots avec %@</source>
        <translation>Words with %@</translation>
    </message>
    <message>
        <source>Les mots du dictionnaire qui contiennent ce caractère, les plus courants d'abord</source>
        <translation>Dictionary words that contain this character, most common first</translation>
    </message>
    <message>
        <source>Aucun autre mot dans le dictionnaire.</source>
        <translation>No other words in the dictionary.</translation>
    </message>
    <message>
        <source>Ouvrir la fiche</source>
        <translation>Open the card</translation>
    </message>
    <message>
        <source>Tout voir (%d)</source>
        <translation>See all (%d)</translation>
    </message>
    <message>
        <source>Décoche une langue que tu n'étudies pas : Orlyn ne la lit plus et ne traduit plus vers elle (sauf si c'est ta langue).</source>
        <translation>Uncheck a language you're not studying: Orlyn stops reading it and translating into it (unless it's your language).</translation>
    </message>
    <message>
        <source>Barre du haut : la glisser déplace la orlyn. Une orlyn de zone (⌃⌥A) déplacée reste affichée.</source>
        <translation>Top bar: drag it to move the bubble. An area bubble (⌃⌥A) that has been moved stays on screen.</translation>
    </message>
    <message>
        <source>Œuvre reconnue :</source>
        <translation>Work recognized:</translation>
    </message>
    <message>
        <source>reconnue</source>
        <translation>recognized</translation>
    </message>
    <message>
        <source>Traduite avec le sens choisi pour le mot</source>
        <translation>Translated with the meaning chosen for the word</translation>
    </message>
    <message>
        <source>Autres sens</source>
        <translation>Other meanings</translation>
    </message>
    <message>
        <source>Gardée</source>
        <translation>Kept</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Masquer les sous-titres</source>
        <translation>Hide subtitles</translation>
    </message>
    <message>
        <source>Révéler (simple cadre)</source>
        <translation>Reveal (frame only)</translation>
    </message>
    <message>
        <source>Verre dépoli</source>
        <translation>Frosted glass</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>1 ligne · toute la largeur</source>
        <translation>1 line · full width</translation>
    </message>
    <message>
        <source>2 lignes · toute la largeur</source>
        <translation>2 lines · full width</translation>
    </message>
    <message>
        <source>1 ligne · au centre</source>
        <translation>1 line · centered</translation>
    </message>
    <message>
        <source>2 lignes · au centre</source>
        <translation>2 lines · centered</translation>
    </message>
    <message>
        <source>Remettre à sa place</source>
        <translation>Put back in place</translation>
    </message>
    <message>
        <source>Lire la ligne dessous</source>
        <translation>Read the line below</translation>
    </message>
    <message>
        <source>Fermer la bande</source>
        <translation>Close the strip</translation>
    </message>
    <message>
        <source>Aucun sous-titre lu sous la bande.</source>
        <translation>No subtitles read under the strip.</translation>
    </message>
    <message>
        <source>Clic : lire la ligne dessous · Glisser : déplacer · Bords : taille · Clic droit : options</source>
        <translation>Click: read the line below · Drag: move · Edges: size · Right-click: options</translation>
    </message>
    <message>
        <source>Lecture…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>clic : lire · survol : voir</source>
        <translation>click: read · hover: peek</translation>
    </message>
    <message>
        <source>Bande sous-titres</source>
        <translation>Subtitle strip</translation>
    </message>
    <message>
        <source>Bande sous-titres (masquer / lire)</source>
        <translation>Subtitle strip (hide / read)</translation>
    </message>
    <message>
        <source>Bouton de la souris</source>
        <translation>Mouse button</translation>
    </message>
    <message>
        <source>Bouton du milieu</source>
        <translation>Middle button</translation>
    </message>
    <message>
        <source>Bouton latéral (arrière)</source>
        <translation>Side button (back)</translation>
    </message>
    <message>
        <source>Bouton latéral (avant)</source>
        <translation>Side button (forward)</translation>
    </message>
    <message>
        <source>Aucun (raccourci seulement)</source>
        <translation>None (shortcut only)</translation>
    </message>
    <message>
        <source>La bande</source>
        <translation>The strip</translation>
    </message>
    <message>
        <source>Masque les sous-titres</source>
        <translation>Hides subtitles</translation>
    </message>
    <message>
        <source>Les révèle (simple cadre)</source>
        <translation>Reveals them (frame only)</translation>
    </message>
    <message>
        <source>Noire (au lieu du verre dépoli)</source>
        <translation>Black (instead of frosted glass)</translation>
    </message>
    <message>
        <source>Afficher / cacher la bande</source>
        <translation>Show / hide the strip</translation>
    </message>
    <message>
        <source>Pose la bande sur les sous-titres d'une vidéo (YouTube, Netflix, VLC, plein écran compris). Glisser : déplacer · bords : taille (gardée pour chaque écran) · survol : coup d'œil · clic : Orlyn lit la ligne et la traduit · clic droit : tailles prêtes et options.</source>
        <translation>Place the strip over a video's subtitles (YouTube, Netflix, VLC, full screen included). Drag: move · edges: size (remembered for each screen) · hover: quick peek · click: Orlyn reads the line and translates it · right-click: preset sizes and options.</translation>
    </message>
    <message>
        <source>Raccourci :</source>
        <translation>Shortcut:</translation>
    </message>
    <message>
        <source>sens n° %d, gardé avec cette phrase</source>
        <translation>meaning no. %d, kept with this sentence</translation>
    </message>
    <message>
        <source>phrase ajoutée pour Ruzera</source>
        <translation>sentence added to Review</translation>
    </message>
    <message>
        <source>Avancé : mes unités et ma monnaie</source>
        <translation>Advanced: my units and currency</translation>
    </message>
    <message>
        <source>Mes unités</source>
        <translation>My units</translation>
    </message>
    <message>
        <source>Automatique (selon ma langue)</source>
        <translation>Automatic (based on my language)</translation>
    </message>
    <message>
        <source>Métriques (m, kg, °C)</source>
        <translation>Metric (m, kg, °C)</translation>
    </message>
    <message>
        <source>Impériales (ft, lb, °F)</source>
        <translation>Imperial (ft, lb, °F)</translation>
    </message>
    <message>
        <source>Métriques + impériales</source>
        <translation>Metric + imperial</translation>
    </message>
    <message>
        <source>Métriques + unités de Taïwan (坪, 台斤)</source>
        <translation>Metric + Taiwanese units (坪, 台斤)</translation>
    </message>
    <message>
        <source>Métriques + unités chinoises (斤, 亩)</source>
        <translation>Metric + Chinese units (斤, 亩)</translation>
    </message>
    <message>
        <source>Ma monnaie</source>
        <translation>My currency</translation>
    </message>
    <message>
        <source>Un prix vu à l'écran (300 元, 39 €, $12…) est converti dans ta monnaie, au taux du jour. Hors ligne : le dernier taux connu.</source>
        <translation>A price seen on screen (300 元, 39 €, $12…) is converted into your currency at today's rate. Offline: the last known rate.</translation>
    </message>
    <message>
        <source>€ euro</source>
        <translation>€ euro</translation>
    </message>
    <message>
        <source>$ dollar US</source>
        <translation>$ US dollar</translation>
    </message>
    <message>
        <source>¥ yuan (Chine)</source>
        <translation>¥ yuan (China)</translation>
    </message>
    <message>
        <source>NT$ dollar de Taïwan</source>
        <translation>NT$ Taiwan dollar</translation>
    </message>
    <message>
        <source>HK$ dollar de Hong Kong</source>
        <translation>HK$ Hong Kong dollar</translation>
    </message>
    <message>
        <source>円 yen</source>
        <translation>円 yen</translation>
    </message>
    <message>
        <source>£ livre sterling</source>
        <translation>£ pound sterling</translation>
    </message>
    <message>
        <source>฿ baht</source>
        <translation>฿ baht</translation>
    </message>
    <message>
        <source>₽ rouble</source>
        <translation>₽ ruble</translation>
    </message>
    <message>
        <source>₩ won</source>
        <translation>₩ won</translation>
    </message>
    <message>
        <source>franc suisse</source>
        <translation>Swiss franc</translation>
    </message>
    <message>
        <source>C$ dollar canadien</source>
        <translation>C$ Canadian dollar</translation>
    </message>
    <message>
        <source>A$ dollar australien</source>
        <translation>A$ Australian dollar</translation>
    </message>
    <message>
        <source>S$ dollar de Singapour</source>
        <translation>S$ Singapore dollar</translation>
    </message>
    <message>
        <source>Le chinois</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Le thaï</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Le russe</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>se lit en maintenant la touche</source>
        <translation>is read while holding the key</translation>
    </message>
    <message>
        <source>n'est pas dans « Tes langues » : Réglages → Langues</source>
        <translation>isn't in “Your languages”: Settings → Languages</translation>
    </message>
    <message>
        <source>%d mots ont changé de couleur</source>
        <translation>%d words changed color</translation>
    </message>
    <message>
        <source>Astuces selon la couleur</source>
        <translation>Tips by color</translation>
    </message>
    <message>
        <source>🟠 🟡 : pinyin et sens cachés · 🟢 🔵 : phrase à trou ou écoute d'abord</source>
        <translation>🟠 🟡: pinyin and meaning hidden · 🟢 🔵: fill-in-the-blank sentence or listen first</translation>
    </message>
    <message>
        <source>Jeter</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Ne plus revoir ce mot : je le connais, ou il n'est pas utile</source>
        <translation>Don't show this word again: I know it, or it isn't useful</translation>
    </message>
    <message>
        <source>Je le connais</source>
        <translation>I know it</translation>
    </message>
    <message>
        <source>Pas utile : sortir de la révision</source>
        <translation>Not useful: remove from review</translation>
    </message>
    <message>
        <source>Phrase coupée</source>
        <translation>Sentence split</translation>
    </message>
    <message>
        <source>Mot sorti de la révision</source>
        <translation>Word removed from review</translation>
    </message>
    <message>
        <source>1 — raté : revient dans 10 minutes, une couleur en moins</source>
        <translation>1 — missed: comes back in 10 minutes, one color down</translation>
    </message>
    <message>
        <source>2 — pas très à l'aise : revient demain, une couleur en moins</source>
        <translation>2 — not very confident: comes back tomorrow, one color down</translation>
    </message>
    <message>
        <source>Écoute, comprends, puis Espace pour voir la phrase</source>
        <translation>Listen, understand, then Space to see the sentence</translation>
    </message>
    <message>
        <source>Clique entre deux mots pour couper (✂︎ = conseillé) :</source>
        <translation>Click between two words to split (✂︎ = suggested):</translation>
    </message>
    <message>
        <source>Couper ici</source>
        <translation>Split here</translation>
    </message>
    <message>
        <source>Couper la phrase</source>
        <translation>Split the sentence</translation>
    </message>
    <message>
        <source>Phrase trop longue : la couper en deux cartes plus faciles</source>
        <translation>Sentence too long: split it into two easier cards</translation>
    </message>
    <message>
        <source>nouveau</source>
        <translation>new</translation>
    </message>
    <message>
        <source>fragile</source>
        <translation>shaky</translation>
    </message>
    <message>
        <source>en cours</source>
        <translation>in progress</translation>
    </message>
    <message>
        <source>ça vient</source>
        <translation>getting there</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>solid</translation>
    </message>
    <message>
        <source>acquis</source>
        <translation>learned</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>demain</source>
        <translation>tomorrow</translation>
    </message>
    <message>
        <source>dans %d j</source>
        <translation>in %d d</translation>
    </message>
    <message>
        <source>longue</source>
        <translation>long</translation>
    </message>
    <message>
        <source>Wiktionnaire</source>
        <translation>Wiktionary</translation>
    </message>
    <message>
        <source>Déjà gardé : la catégorie sera remplacée.</source>
        <translation>Already kept: the category will be replaced.</translation>
    </message>
    <message>
        <source>catégorie (ex. sport, cuisine, travail)</source>
        <translation>category (e.g. sports, cooking, work)</translation>
    </message>
    <message>
        <source>Garder</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Gardé</source>
        <translation>Kept</translation>
    </message>
    <message>
        <source>Rien pour l'instant.</source>
        <translation>Nothing yet.</translation>
    </message>
    <message>
        <source>Autres traductions</source>
        <translation>Other translations</translation>
    </message>
    <message>
        <source>%@, par l'anglais</source>
        <translation>%@, through English</translation>
    </message>
    <message>
        <source>Verre (translucide, clair ou sombre comme le bureau)</source>
        <translation>Glass (see-through, light or dark like the desktop)</translation>
    </message>
    <message>
        <source>Rouvre la phrase pour garder ce mot</source>
        <translation>Reopen the sentence to keep this word</translation>
    </message>
    <message>
        <source>Déjà gardé</source>
        <translation>Already kept</translation>
    </message>
    <message>
        <source>Gardé dans Mes mots</source>
        <translation>Kept in My words</translation>
    </message>
    <message>
        <source>Morceaux</source>
        <translation>Chunks</translation>
    </message>
    <message>
        <source>Plus petits morceaux</source>
        <translation>Smaller chunks</translation>
    </message>
    <message>
        <source>Garder ce morceau dans mes mots</source>
        <translation>Keep this chunk in my words</translation>
    </message>
    <message>
        <source>Garder le texte avec cette traduction</source>
        <translation>Keep the text with this translation</translation>
    </message>
    <message>
        <source>élément de mot</source>
        <translation>word element</translation>
    </message>
    <message>
        <source>Exemples :</source>
        <translation>Examples:</translation>
    </message>
    <message>
        <source>La phrase où tu as trouvé le mot : affichée, ou cachée jusqu'au clic</source>
        <translation>The sentence where you found the word: shown, or hidden until you click</translation>
    </message>
    <message>
        <source>Clic sur la carte : l'étape suivante (contexte, pinyin, sens…)</source>
        <translation>Click the card: next step (context, pinyin, meaning…)</translation>
    </message>
    <message>
        <source>Carte révisée en avance : 3, 4 et 5 gardent sa couleur (c'est le temps entre deux bonnes réponses qui la fait monter).</source>
        <translation>Card reviewed early: 3, 4 and 5 keep its color (it's the time between two right answers that makes it go up).</translation>
    </message>
    <message>
        <source>Sous chaque bouton : quand la carte reviendra.</source>
        <translation>Under each button: when the card will come back.</translation>
    </message>
    <message>
        <source>Clic sur la carte = étape suivante</source>
        <translation>Click the card = next step</translation>
    </message>
    <message>
        <source>%d cartes attendent les jours suivants (40 anciennes + 10 nouvelles par jour au plus).</source>
        <translation>%d cards are waiting for the next few days (at most 40 old + 10 new per day).</translation>
    </message>
    <message>
        <source>contexte caché : clic sur la carte</source>
        <translation>context hidden: click the card</translation>
    </message>
    <message>
        <source>Tri éclair</source>
        <translation>Quick sort</translation>
    </message>
    <message>
        <source>%d triés · %d restants</source>
        <translation>%d sorted · %d left</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Je connais</source>
        <translation>I know it</translation>
    </message>
    <message>
        <source>À apprendre</source>
        <translation>To learn</translation>
    </message>
    <message>
        <source>Pas utile</source>
        <translation>Not useful</translation>
    </message>
    <message>
        <source>« À apprendre » : le mot passe en tête des nouvelles cartes (10 par jour). « Je connais » : il ne revient que dans un an.</source>
        <translation>“To learn”: the word moves to the front of the new cards (10 per day). “I know it”: it only comes back in a year.</translation>
    </message>
    <message>
        <source>Tous les nouveaux mots sont triés.</source>
        <translation>All new words are sorted.</translation>
    </message>
    <message>
        <source>Revenir à Ruzera</source>
        <translation>Back to Review</translation>
    </message>
    <message>
        <source>forme du dictionnaire</source>
        <translation>dictionary form</translation>
    </message>
    <message>
        <source>Si c'est de l'argent (£)</source>
        <translation>If it's money (£)</translation>
    </message>
    <message>
        <source>Orlyn est prête.</source>
        <translation>Orlyn is ready.</translation>
    </message>
    <message>
        <source>Survole un mot, n'importe où : la orlyn s'ouvre.</source>
        <translation>Hover over a word, anywhere: the bubble opens.</translation>
    </message>
    <message>
        <source>allume ou éteint Orlyn</source>
        <translation>turns Orlyn on or off</translation>
    </message>
    <message>
        <source>Le reste se découvre en lisant. Orlyn te proposera le guide de temps en temps.</source>
        <translation>You'll discover the rest as you read. Orlyn will suggest the guide from time to time.</translation>
    </message>
    <message>
        <source>Voir le guide</source>
        <translation>See the guide</translation>
    </message>
    <message>
        <source>Fermer la orlyn (sauf orlyn épinglée). Le clic ne touche pas ce qui est dessous.</source>
        <translation>Close the bubble (except a pinned bubble). The click doesn't affect what's underneath.</translation>
    </message>
    <message>
        <source>Clic droit</source>
        <translation>Right-click</translation>
    </message>
    <message>
        <source>Garder le mot (★) : clic droit sur la orlyn, ou tap à deux doigts sur le pavé</source>
        <translation>Keep the word (★): right-click the bubble, or two-finger tap on the trackpad</translation>
    </message>
    <message>
        <source>Phrase à trou</source>
        <translation>Fill-in-the-blank sentence</translation>
    </message>
    <message>
        <source>Montrer la phrase où tu as trouvé le mot, avec un trou à la place du caractère</source>
        <translation>Show the sentence where you found the word, with a blank in place of the character</translation>
    </message>
    <message>
        <source>Je note moi-même</source>
        <translation>I grade myself</translation>
    </message>
    <message>
        <source>Décoché : Orlyn note à ta place (juste = Bien, faux = À revoir) et tu passes au suivant d'une touche.</source>
        <translation>Unchecked: Orlyn grades for you (right = Good, wrong = Again) and you move on to the next one with a single key.</translation>
    </message>
    <message>
        <source>Je ne sais pas du tout</source>
        <translation>I have no idea</translation>
    </message>
    <message>
        <source>Pas grave, la voilà :</source>
        <translation>No problem, here it is:</translation>
    </message>
    <message>
        <source>Noté :</source>
        <translation>Graded:</translation>
    </message>
    <message>
        <source>Voir %d de plus</source>
        <translation>Show %d more</translation>
    </message>
    <message>
        <source>Ouvrir le tableau de mes mots…</source>
        <translation>Open my words table…</translation>
    </message>
    <message>
        <source>30 lignes à la fois, tri par colonne, fiche d'un mot en cliquant dessus.</source>
        <translation>30 rows at a time, sort by column, click a word to see its card.</translation>
    </message>
    <message>
        <source>Les 10 derniers mots gardés</source>
        <translation>The last 10 words kept</translation>
    </message>
    <message>
        <source>Sans catégorie</source>
        <translation>No category</translation>
    </message>
    <message>
        <source>Source inconnue</source>
        <translation>Unknown source</translation>
    </message>
    <message>
        <source>Récents</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Par #</source>
        <translation>By #</translation>
    </message>
    <message>
        <source>Par source</source>
        <translation>By source</translation>
    </message>
    <message>
        <source>Orlyn éteinte</source>
        <translation>Orlyn off</translation>
    </message>
    <message>
        <source>(⌥X allume ou éteint)</source>
        <translation>(⌥X turns it on or off)</translation>
    </message>
    <message>
        <source>Lire</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Garder le mot affiché</source>
        <translation>Keep the word shown</translation>
    </message>
    <message>
        <source>Garder le texte surligné</source>
        <translation>Keep the highlighted text</translation>
    </message>
    <message>
        <source>Garder le texte surligné (avec une catégorie)</source>
        <translation>Keep the highlighted text (with a category)</translation>
    </message>
    <message>
        <source>Ruzera…</source>
        <translation>Review…</translation>
    </message>
    <message>
        <source>à relire</source>
        <translation>to review</translation>
    </message>
    <message>
        <source>Mes surlignés…</source>
        <translation>My highlights…</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Surlignés</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>surlignés</source>
        <translation>highlights</translation>
    </message>
    <message>
        <source>Aucun surligné ici.</source>
        <translation>No highlights here.</translation>
    </message>
    <message>
        <source>Garder ce surlignage</source>
        <translation>Keep this highlight</translation>
    </message>
    <message>
        <source>Surligne d'abord un texte, puis ⌥D</source>
        <translation>Highlight some text first, then ⌥D</translation>
    </message>
    <message>
        <source>Tes textes surlignés et gardés avec ⌥D (surligne un texte dans n'importe quelle app, puis ⌥D).</source>
        <translation>Your highlighted texts kept with ⌥D (highlight text in any app, then ⌥D).</translation>
    </message>
    <message>
        <source>⌥D garde un texte surligné (Réglages → 📌 Surlignés).</source>
        <translation>⌥D keeps highlighted text (Settings → 📌 Highlights).</translation>
    </message>
    <message>
        <source>Ouvrir dans Mes mots…</source>
        <translation>Open in My words…</translation>
    </message>
    <message>
        <source>C'est la bonne traduction : la mettre en premier et garder le mot (c'est celle de Ruzera)</source>
        <translation>This is the right translation: put it first and keep the word (it's the one used in Review)</translation>
    </message>
    <message>
        <source>Traduction secondaire : la mettre en premier et garder le mot</source>
        <translation>Secondary translation: put it first and keep the word</translation>
    </message>
    <message>
        <source>Pour avoir une clé Claude :
1. Crée un compte sur la console d'Anthropic.
2. Ajoute du crédit (Billing).
3. Crée une clé (API Keys → Create Key).
4. Copie la clé et colle-la ici.</source>
        <translation>To get a Claude key:
1. Create an account on the Anthropic Console.
2. Add credit (Billing).
3. Create a key (API Keys → Create Key).
4. Copy the key and paste it here.</translation>
    </message>
    <message>
        <source>Ouvrir la console d'Anthropic</source>
        <translation>Open the Anthropic Console</translation>
    </message>
    <message>
        <source>Pour avoir une clé ChatGPT :
1. Crée un compte sur la plateforme d'OpenAI.
2. Ajoute du crédit (Billing).
3. Crée une clé (API keys → Create new secret key).
4. Copie la clé et colle-la ici.</source>
        <translation>To get a ChatGPT key:
1. Create an account on the OpenAI Platform.
2. Add credit (Billing).
3. Create a key (API keys → Create new secret key).
4. Copy the key and paste it here.</translation>
    </message>
    <message>
        <source>Ouvrir la plateforme d'OpenAI</source>
        <translation>Open the OpenAI Platform</translation>
    </message>
    <message>
        <source>Pour avoir une clé DeepSeek :
1. Crée un compte sur la plateforme de DeepSeek.
2. Ajoute du crédit (Top up).
3. Crée une clé (API keys → Create new API key).
4. Copie la clé et colle-la ici.</source>
        <translation>To get a DeepSeek key:
1. Create an account on the DeepSeek Platform.
2. Add credit (Top up).
3. Create a key (API keys → Create new API key).
4. Copy the key and paste it here.</translation>
    </message>
    <message>
        <source>Ouvrir la plateforme de DeepSeek</source>
        <translation>Open the DeepSeek Platform</translation>
    </message>
    <message>
        <source>Un fichier de données est illisible et n'a pas pu être mis de côté ; il ne sera pas modifié :</source>
        <translation>A data file is unreadable and could not be set aside; it will not be changed:</translation>
    </message>
    <message>
        <source>Les mots gardés ne peuvent pas être enregistrés ; ils restent en mémoire et seront enregistrés dès que possible :</source>
        <translation>Kept words cannot be saved; they stay in memory and will be saved as soon as possible:</translation>
    </message>
    <message>
        <source>Le journal des mots ne peut pas être enregistré ; il reste en mémoire et sera enregistré dès que possible :</source>
        <translation>The word journal cannot be saved; it stays in memory and will be saved as soon as possible:</translation>
    </message>
    <message>
        <source>Non enregistré : gardé jusqu'à la fermeture seulement</source>
        <translation>Not saved: kept only until Orlyn quits</translation>
    </message>
    <message>
        <source>Définition non enregistrée : gardée jusqu'à la fermeture seulement</source>
        <translation>Definition not saved: kept only until Orlyn quits</translation>
    </message>
    <message>
        <source>Les réglages ne peuvent pas être enregistrés ; ils restent en mémoire et seront enregistrés dès que possible :</source>
        <translation>Settings cannot be saved; they stay in memory and will be saved as soon as possible:</translation>
    </message>
    <message>
        <source>IA Orlyn</source>
        <translation>Orlyn AI</translation>
    </message>
    <message>
        <source>Modèle local, hors ligne</source>
        <translation>Local model, offline</translation>
    </message>
    <message>
        <source>Le modèle local n'est pas disponible sur cet ordinateur : choisis Claude ou DeepSeek dans Réglages → IA.</source>
        <translation>The local model isn't available on this computer: choose Claude or DeepSeek in Settings → AI.</translation>
    </message>
    <message>
        <source>Seulement avec Alt maintenue (le clic du milieu reste libre pour les liens)</source>
        <translation>Only while holding Alt (middle-click stays free for links)</translation>
    </message>
    <message>
        <source>Sous Linux, le clic du milieu colle la sélection et ouvre les liens dans un nouvel onglet : par défaut, le bouton n'agit donc qu'avec Alt maintenue.</source>
        <translation>On Linux, the middle click pastes the selection and opens links in a new tab: by default the button therefore acts only while Alt is held.</translation>
    </message>
    <message>
        <source>%d mot(s) retiré(s)</source>
        <translation>%d word(s) removed</translation>
    </message>
    <message>
        <source>La révision par cartes arrive bientôt.</source>
        <translation>Card review is coming soon.</translation>
    </message>
    <message>
        <source>Trier les nouveaux mots : 1 je connais · 2 à apprendre · 3 pas utile</source>
        <translation>Sort the new words: 1 I know it · 2 to learn · 3 not useful</translation>
    </message>
    <message>
        <source>Passage supprimé</source>
        <translation>Passage deleted</translation>
    </message>
    <message>
        <source>Dernière fois</source>
        <translation>Last time</translation>
    </message>
    <message>
        <source>Export impossible :</source>
        <translation>Export failed:</translation>
    </message>
    <message>
        <source>Sons : espeak-ng (GPL)</source>
        <translation>Sounds: espeak-ng (GPL)</translation>
    </message>
    <message>
        <source>3 exemples s'affichent, puis « + d'exemples ». Les traductions absentes du corpus sont faites par le serveur de traduction local.</source>
        <translation>3 examples show, then “+ more examples”. Translations missing from the corpus are made by the local translation server.</translation>
    </message>
    <message>
        <source>Afficher Orlyn dans la barre des tâches</source>
        <translation>Show Orlyn in the taskbar</translation>
    </message>
    <message>
        <source>Aider Orlyn à s'améliorer ?</source>
        <translation>Help Orlyn get better?</translation>
    </message>
    <message>
        <source>Alt maintenue 0,6 s, orlyn ouverte : garder le mot (★)</source>
        <translation>Alt held 0.6 s with the bubble open: keep the word (★)</translation>
    </message>
    <message>
        <source>Automatique (celle du système)</source>
        <translation>Automatic (the system's)</translation>
    </message>
    <message>
        <source>Automatique (icône du programme)</source>
        <translation>Automatic (the program's icon)</translation>
    </message>
    <message>
        <source>Automatique (langue du système)</source>
        <translation>Automatic (system language)</translation>
    </message>
    <message>
        <source>Dictionnaires du bureau (français, anglais)</source>
        <translation>Desktop dictionaries (French, English)</translation>
    </message>
    <message>
        <source>Définitions : installe un dictionnaire dictd de cette langue (paquets dict-freedict-…) ; Orlyn le trouve tout seul. Traductions : installe la langue sur le serveur de traduction local.</source>
        <translation>Definitions: install a dictd dictionary for this language (dict-freedict-… packages); Orlyn finds it by itself. Translations: install the language on the local translation server.</translation>
    </message>
    <message>
        <source>Fermer la orlyn : Alt seul, un appui bref</source>
        <translation>Close the bubble: Alt alone, a short press</translation>
    </message>
    <message>
        <source>Garder le mot (★) : Alt et Super ensemble, sans autre touche</source>
        <translation>Keep the word (★): Alt and Super together, no other key</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Anglais : installe dict-wn ou dict-gcide, Orlyn le trouve tout seul. Français : Debian n'a pas de dictionnaire dictd du français seul ; installe dict-freedict-fra-eng et choisis-le dans la page Français.</source>
        <translation>English: install dict-wn or dict-gcide, Orlyn finds it by itself. French: Debian has no dictd dictionary of French alone; install dict-freedict-fra-eng and choose it on the French page.</translation>
    </message>
    <message>
        <source>La mise à jour montre le dossier de la nouvelle version : lance son installateur, puis relance Orlyn.</source>
        <translation>Updating shows the new version's folder: run its installer, then restart Orlyn.</translation>
    </message>
    <message>
        <source>La orlyn apparaît avec le sens, la prononciation et des exemples. L'icône Orlyn de la zone de notification : un clic = les Réglages ; ⌥X allume ou éteint Orlyn.</source>
        <translation>The bubble shows the meaning, the pronunciation and examples. Orlyn's icon in the notification area: a click = Settings; ⌥X turns Orlyn on or off.</translation>
    </message>
    <message>
        <source>Le bureau le demande une seule fois : allume l'accessibilité (Paramètres → Accessibilité, ou la commande gsettings set org.gnome.desktop.interface toolkit-accessibility true).</source>
        <translation>The desktop asks only once: turn accessibility on (Settings → Accessibility, or the command gsettings set org.gnome.desktop.interface toolkit-accessibility true).</translation>
    </message>
    <message>
        <source>Lecture de l'écran : impossible dans cette session (zones d'écran, sous-titres) : elle demande une session X11.</source>
        <translation>Screen reading: not possible in this session (screen areas, subtitles): it needs an X11 session.</translation>
    </message>
    <message>
        <source>Les fenêtres et la zone de notification changent tout de suite ; le menu des applications garde l'icône installée.</source>
        <translation>The windows and the notification area change at once; the applications menu keeps the installed icon.</translation>
    </message>
    <message>
        <source>Maj</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Non merci</source>
        <translation>No thanks</translation>
    </message>
    <message>
        <source>Oui, j'aide</source>
        <translation>Yes, I'll help</translation>
    </message>
    <message>
        <source>Ouvrir Orlyn automatiquement à l'ouverture de session</source>
        <translation>Open Orlyn automatically when I log in</translation>
    </message>
    <message>
        <source>Pense à installer le thaï sur le serveur de traduction local.</source>
        <translation>Remember to install Thai on the local translation server.</translation>
    </message>
    <message>
        <source>Pour mettre à jour : installe le nouveau paquet, ou dépose la nouvelle version dans le dossier ~/Applications/Orlyn. Le numéro ci-dessus doit augmenter.</source>
        <translation>To update: install the new package, or drop the new version into the folder ~/Applications/Orlyn. The number above should go up.</translation>
    </message>
    <message>
        <source>Pour traduire les phrases et les définitions des autres langues : le serveur de traduction local, à l'adresse choisie dans les réglages.</source>
        <translation>To translate sentences and definitions of the other languages: the local translation server, at the address chosen in the settings.</translation>
    </message>
    <message>
        <source>Quand Orlyn est quittée, ⌥X ne marche plus (l'app n'est plus là pour l'entendre). Pour la rouvrir d'un raccourci : dans les réglages du clavier de ton bureau, lie la commande « orlyn » à une touche.</source>
        <translation>Once Orlyn has quit, ⌥X no longer works (the app is not there to hear it). To reopen it with a shortcut: in your desktop's keyboard settings, bind the command “orlyn” to a key.</translation>
    </message>
    <message>
        <source>Ton message</source>
        <translation>Your message</translation>
    </message>
    <message>
        <source>Traductions hors ligne avec le serveur de traduction local (LibreTranslate). Ajoute ses langues une fois ; la vérification ci-dessous dit ce qu'il sait faire.</source>
        <translation>Offline translations with the local translation server (LibreTranslate). Add its languages once; the check below tells what it can do.</translation>
    </message>
    <message>
        <source>Tu peux changer d'avis dans Réglages → Compte.</source>
        <translation>You can change your mind in Settings → Account.</translation>
    </message>
    <message>
        <source>Une fois par semaine, Orlyn envoie des chiffres anonymes : version, langues, outils utilisés, lectures d'écran ratées. Jamais un mot ni une phrase que tu lis.</source>
        <translation>Once a week, Orlyn sends anonymous figures: version, languages, tools used, failed screen readings. Never a word or a sentence you read.</translation>
    </message>
    <message>
        <source>Une question, une idée ? Écris-nous : on répond en moins de 24 heures.</source>
        <translation>A question, an idea? Write to us: we answer within 24 hours.</translation>
    </message>
    <message>
        <source>Voix plus naturelle : installe une voix de speech-dispatcher pour le chinois (par exemple RHVoice ou espeak-ng avec mbrola). Orlyn la prend toute seule.</source>
        <translation>A more natural voice: install a speech-dispatcher voice for Chinese (for example RHVoice, or espeak-ng with mbrola). Orlyn picks it up by itself.</translation>
    </message>
    <message>
        <source>Zoom de l'écran : garder la orlyn à sa taille normale</source>
        <translation>Screen zoom: keep the bubble at its normal size</translation>
    </message>
    <message>
        <source>corriger les bugs plus vite</source>
        <translation>fix bugs faster</translation>
    </message>
    <message>
        <source>dans la zone de notification : un clic = les Réglages, clic droit = le menu.</source>
        <translation>in the notification area: a click = Settings, right click = the menu.</translation>
    </message>
    <message>
        <source>mieux trier ton vocabulaire et mieux compter tes mots</source>
        <translation>sort your vocabulary and count your words better</translation>
    </message>
    <message>
        <source>rendre la lecture d'écran (OCR) plus juste</source>
        <translation>make screen reading (OCR) more accurate</translation>
    </message>
    <message>
        <source>Taux du %@</source>
        <translation>Rates of %@</translation>
    </message>
    <message>
        <source>Agrandir la carte</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Réduire la carte</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Aucun mot à exporter dans ces langues.</source>
        <translation>No words to export in these languages.</translation>
    </message>
    <message>
        <source>Fichiers écrits :</source>
        <translation>Files written:</translation>
    </message>
    <message>
        <source>Non :</source>
        <translation>No:</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>Voir les %d nouveaux mots</source>
        <translation>See the %d new words</translation>
    </message>
    <message>
        <source>Il faut 4 mots gardés (☆) de la même langue et de la même longueur pour s'entraîner au sens : il en manque encore %d.</source>
        <translation>Practising meanings needs 4 kept words (☆) of the same language and length: %d more to go.</translation>
    </message>
    <message>
        <source>Tes mots gardés n'ont pas encore de sens à demander : garde-les avec leur traduction, ou choisis « Tous mes mots ».</source>
        <translation>Your kept words have no meaning to ask yet: keep them with their translation, or choose “All my words”.</translation>
    </message>
    <message>
        <source>Configuration à distance (version minimale, fonctions en pause, message)</source>
        <translation>Remote configuration (minimum version, paused features, message)</translation>
    </message>
    <message>
        <source>Hors ligne (serveur de traduction local)</source>
        <translation>Offline (local translation server)</translation>
    </message>
    <message>
        <source>Le serveur de traduction local ne traduit pas vers toutes ces langues.</source>
        <translation>The local translation server does not translate into all of these languages.</translation>
    </message>
    <message>
        <source>Exemples : WordNet (Princeton)</source>
        <translation>Examples: WordNet (Princeton)</translation>
    </message>
    <message>
        <source>Recherche du lieu…</source>
        <translation>Looking for the place…</translation>
    </message>
    <message>
        <source>Dictionnaire chinois introuvable ou illisible : la lecture du chinois est désactivée.</source>
        <translation>Chinese dictionary missing or unreadable: Chinese reading is switched off.</translation>
    </message>
    <message>
        <source>Formes</source>
        <translation>Forms</translation>
    </message>
    <message>
        <source>Présent parfait</source>
        <translation>Present perfect</translation>
    </message>
    <message>
        <source>infinitif : %@</source>
        <translation>infinitive: %@</translation>
    </message>
    <message>
        <source>prétérit : %@</source>
        <translation>past: %@</translation>
    </message>
    <message>
        <source>participe passé : %@</source>
        <translation>past participle: %@</translation>
    </message>
    <message>
        <source>forme en -ing : %@</source>
        <translation>-ing: %@</translation>
    </message>
    <message>
        <source>3e personne : %@</source>
        <translation>3rd person: %@</translation>
    </message>
    <message>
        <source>%d mot à relire aujourd'hui — menu Orlyn → Mes mots → Ruzera</source>
        <translation>%d word to review today — Orlyn menu → My words → Review</translation>
    </message>
    <message>
        <source>COD</source>
        <translation>direct object</translation>
    </message>
    <message>
        <source>COI</source>
        <translation>indirect object</translation>
    </message>
    <message>
        <source>adverbial</source>
        <translation>adverbial</translation>
    </message>
    <message>
        <source>complément</source>
        <translation>object</translation>
    </message>
    <message>
        <source>contracté</source>
        <translation>contracted</translation>
    </message>
    <message>
        <source>coordination</source>
        <translation>coordinating</translation>
    </message>
    <message>
        <source>défini</source>
        <translation>definite</translation>
    </message>
    <message>
        <source>démonstratif</source>
        <translation>demonstrative</translation>
    </message>
    <message>
        <source>féminin pluriel</source>
        <translation>feminine plural</translation>
    </message>
    <message>
        <source>féminin</source>
        <translation>feminine</translation>
    </message>
    <message>
        <source>indéfini pluriel</source>
        <translation>indefinite plural</translation>
    </message>
    <message>
        <source>indéfini</source>
        <translation>indefinite</translation>
    </message>
    <message>
        <source>interrogatif</source>
        <translation>interrogative</translation>
    </message>
    <message>
        <source>masculin pluriel</source>
        <translation>masculine plural</translation>
    </message>
    <message>
        <source>masculin</source>
        <translation>masculine</translation>
    </message>
    <message>
        <source>négation</source>
        <translation>negation</translation>
    </message>
    <message>
        <source>personnel sujet</source>
        <translation>subject</translation>
    </message>
    <message>
        <source>personnel</source>
        <translation>personal</translation>
    </message>
    <message>
        <source>pluriel</source>
        <translation>plural</translation>
    </message>
    <message>
        <source>possessif</source>
        <translation>possessive</translation>
    </message>
    <message>
        <source>relatif</source>
        <translation>relative</translation>
    </message>
    <message>
        <source>réfléchi</source>
        <translation>reflexive</translation>
    </message>
    <message>
        <source>salutation / politesse</source>
        <translation>greeting / politeness</translation>
    </message>
    <message>
        <source>subordination</source>
        <translation>subordinating</translation>
    </message>
    <message>
        <source>tonique</source>
        <translation>stressed</translation>
    </message>
    <message>
        <source>masculin ou féminin</source>
        <translation>masculine or feminine</translation>
    </message>
    <message>
        <source>présent 3e p.</source>
        <translation>3rd person</translation>
    </message>
    <message>
        <source>polonais</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>mots-vus</source>
        <translation>seen-words</translation>
    </message>
    <message>
        <source>n'est pas gardé : aucun dictionnaire ne le connaît (ni sens, ni traduction, ni lecture)</source>
        <translation>is not kept: no dictionary knows it (no sense, no translation, no reading)</translation>
    </message>
    <message>
        <source>%d mot t'attend aujourd'hui</source>
        <translation>%d word is waiting for you today</translation>
    </message>
</context>
</TS>
