<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="fr_FR">
<context>
    <name>EditMenu</name>
    <message>
        <source>Annuler</source>
        <translation>Cofnij</translation>
    </message>
</context>
<context>
    <name>Orlyn</name>
    <message>
        <source>Le démarrage automatique n'a pas pu être changé : le dossier ~/.config/autostart n'est pas modifiable.</source>
        <translation>Nie udało się zmienić uruchamiania przy logowaniu: folderu ~/.config/autostart nie można zapisać.</translation>
    </message>
    <message>
        <source>La clé n'a pas pu être enregistrée : l'ancienne est gardée.</source>
        <translation>Nie udało się zapisać klucza: poprzedni zostaje.</translation>
    </message>
    <message>
        <source>Ce qui est envoyé à l'IA : le mot et sa phrase quand tu ouvres un onglet (C'est quoi ?, Grammaire…) ; la phrase ou le paragraphe que tu analyses dans le panneau de phrase et les cartes de révision ; tes mots gardés, pour les classer par thèmes de vocabulaire, peu après que tu les gardes. Tes clés restent dans le trousseau du bureau.</source>
        <translation>Co trafia do AI: słowo i jego zdanie, gdy otwierasz kartę (Co to?, Gramatyka…); zdanie lub akapit, który analizujesz w panelu zdania i na kartach powtórek; twoje zachowane słowa, aby przydzielić je do tematów słownictwa, wkrótce po ich zachowaniu. Twoje klucze zostają w pęku kluczy pulpitu.</translation>
    </message>
    <message>
        <source>Gratuit, hors ligne, rien ne quitte ton ordinateur : un serveur de modèles sur cet ordinateur qui parle l'interface d'OpenAI, à l'adresse 127.0.0.1:11434.</source>
        <translation>Za darmo, offline, nic nie opuszcza twojego komputera: serwer modeli na tym komputerze, mówiący interfejsem OpenAI, pod adresem 127.0.0.1:11434.</translation>
    </message>
    <message>
        <source>Aucun serveur de modèles ne répond à l'adresse 127.0.0.1:11434.</source>
        <translation>Pod adresem 127.0.0.1:11434 nie odpowiada żaden serwer modeli.</translation>
    </message>
    <message>
        <source>Crée une clé sur le site du service (un peu de crédit suffit), puis colle-la ici.</source>
        <translation>Utwórz klucz na stronie usługi (wystarczy trochę środków), a potem wklej go tutaj.</translation>
    </message>
    <message>
        <source>Ouvrir la page des clés</source>
        <translation>Otwórz stronę kluczy</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>dans 1 an</source>
        <translation>za rok</translation>
    </message>
    <message>
        <source>puis une fois par an (acquis)</source>
        <translation>potem raz w roku (opanowane)</translation>
    </message>
    <message>
        <source>jours</source>
        <translation>dni</translation>
    </message>
    <message>
        <source>Prochaine révision : %@</source>
        <translation>Następna powtórka: %@</translation>
    </message>
    <message>
        <source>Une fois par an pour vérifier · prochaine : %@</source>
        <translation>Raz w roku dla sprawdzenia · następna: %@</translation>
    </message>
    <message>
        <source>Niveau %d sur %d</source>
        <translation>Poziom %d z %d</translation>
    </message>
    <message>
        <source>Nouveau : pas encore relu</source>
        <translation>Nowe: jeszcze niepowtórzone</translation>
    </message>
    <message>
        <source>à relire maintenant</source>
        <translation>do powtórki teraz</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Tu as déjà envoyé beaucoup de messages aujourd'hui : réessaie demain.</source>
        <translation>Dziś wysłano już bardzo dużo wiadomości: spróbuj ponownie jutro.</translation>
    </message>
    <message>
        <source>Pas envoyé : vérifie ta connexion à Internet.</source>
        <translation>Nie wysłano: sprawdź połączenie z internetem.</translation>
    </message>
    <message>
        <source>Envoyé, merci ! On lit tout.</source>
        <translation>Wysłane, dzięki! Czytamy wszystko.</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Envoi…</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>Préparer un e-mail à la place</source>
        <translation>Przygotuj zamiast tego e-mail</translation>
    </message>
    <message>
        <source>Peut contenir du texte lu à l'écran.</source>
        <translation>Może zawierać tekst odczytany z ekranu.</translation>
    </message>
    <message>
        <source>Jusqu'à 3 images. Tu peux aussi les glisser ici.</source>
        <translation>Maksymalnie 3 obrazy. Możesz też przeciągnąć je tutaj.</translation>
    </message>
    <message>
        <source>Choisir une image…</source>
        <translation>Wybierz obraz…</translation>
    </message>
    <message>
        <source>Capturer une zone</source>
        <translation>Zrzut obszaru ekranu</translation>
    </message>
    <message>
        <source>Envoyer une idée ou un problème…</source>
        <translation>Wyślij pomysł lub zgłoś problem…</translation>
    </message>
    <message>
        <source>Dis-nous ce qui ne marche pas ou ce qui pourrait être mieux. Une phrase suffit ; une capture aide beaucoup.</source>
        <translation>Napisz nam, co nie działa albo co mogłoby być lepsze. Wystarczy jedno zdanie; zrzut ekranu bardzo pomaga.</translation>
    </message>
    <message>
        <source>Une idée, un problème ?</source>
        <translation>Masz pomysł lub problem?</translation>
    </message>
    <message>
        <source>Pour cette démo, il faut des mots chinois gardés (☆).</source>
        <translation>Do tego demo potrzebujesz zachowanych chińskich słów (☆).</translation>
    </message>
    <message>
        <source>Aucun de tes mots chinois gardés ne peut encore être demandé dans cette démo.</source>
        <translation>Z zachowanych chińskich słów nie da się jeszcze ułożyć żadnego pytania w tym demo.</translation>
    </message>
    <message>
        <source>Quel mot entends-tu ?</source>
        <translation>Jakie słowo słyszysz?</translation>
    </message>
    <message>
        <source>Démo · mots</source>
        <translation>Demo · słowa</translation>
    </message>
    <message>
        <source>Dictionnaire intégré : Wiktionnaire (polonais → anglais), hors ligne. Les lettres ą ć ę ł ń ó ś ź ż disent tout de suite que c'est du polonais.</source>
        <translation>Wbudowany słownik: Wikisłownik (polski → angielski), offline. Litery ą ć ę ł ń ó ś ź ż od razu zdradzają, że to polski.</translation>
    </message>
    <message>
        <source>Polonais</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>La phrase envoyée à l'IA. Si elle est coupée ou fausse, l'explication peut l'être aussi.</source>
        <translation>Zdanie wysłane do AI. Jeśli jest ucięte lub błędne, wyjaśnienie też może takie być.</translation>
    </message>
    <message>
        <source>Phrase lue :</source>
        <translation>Odczytane zdanie:</translation>
    </message>
    <message>
        <source>Passage déjà gardé avec ⌥D. Clic : Mes surlignés.</source>
        <translation>Fragment już zachowany przez ⌥D. Kliknij: Moje zaznaczenia.</translation>
    </message>
    <message>
        <source>%@ est surchargé en ce moment. Réessaie dans une minute, ou choisis une autre IA dans Réglages → IA.</source>
        <translation>%@ jest teraz przeciążony. Spróbuj ponownie za minutę albo wybierz inną AI w Ustawieniach → AI.</translation>
    </message>
    <message>
        <source>DeepSeek : ta clé · la moins chère (marche aussi en Chine)</source>
        <translation>DeepSeek: twój klucz · najtańsza (działa też w Chinach)</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI) : ta clé · plus chère</source>
        <translation>ChatGPT (OpenAI): twój klucz · droższa</translation>
    </message>
    <message>
        <source>Claude (Anthropic) : ta clé · la plus précise, plus chère</source>
        <translation>Claude (Anthropic): twój klucz · najdokładniejsza, droższa</translation>
    </message>
    <message>
        <source>Deux doigts sur la orlyn : vers la droite = ★, vers la gauche = retirer le ★, vers le haut = fermer (orlyn tout en bas)</source>
        <translation>Dwa palce na dymku: w prawo = ★, w lewo = usuń ★, w górę = zamknij (dymek na samym dole)</translation>
    </message>
    <message>
        <source>Pas encore gardé</source>
        <translation>Jeszcze niezachowane</translation>
    </message>
    <message>
        <source>Garder ce caractère dans Mes mots</source>
        <translation>Zachowaj ten znak w Moich słowach</translation>
    </message>
    <message>
        <source>auj.</source>
        <translation>dziś</translation>
    </message>
    <message>
        <source>%d nouveaux · ☆ %d</source>
        <translation>nowe: %d · ☆ %d</translation>
    </message>
    <message>
        <source>objectif ☆</source>
        <translation>cel ☆</translation>
    </message>
    <message>
        <source>☆ gardés</source>
        <translation>☆ zachowane</translation>
    </message>
    <message>
        <source>mots nouveaux</source>
        <translation>nowe słowa</translation>
    </message>
    <message>
        <source>Ruzera quand même</source>
        <translation>Powtórz mimo to</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Zacznij</translation>
    </message>
    <message>
        <source>Tes mots ☆ reviennent au bon moment, dans leur phrase, pour rester en mémoire.</source>
        <translation>Twoje słowa ☆ wracają we właściwym momencie, w swoim zdaniu, żeby zostały w pamięci.</translation>
    </message>
    <message>
        <source>Rien à relire aujourd'hui 🎉</source>
        <translation>Dziś nic do powtórki 🎉</translation>
    </message>
    <message>
        <source>%d mots t'attendent aujourd'hui</source>
        <translation>Słowa czekające dziś na ciebie: %d</translation>
    </message>
    <message>
        <source>objectif du jour atteint !</source>
        <translation>dzienny cel osiągnięty!</translation>
    </message>
    <message>
        <source>objectif du jour</source>
        <translation>dzienny cel</translation>
    </message>
    <message>
        <source>Ordre des mots, natures, prépositions, temps : les bases de chaque langue, hors ligne.</source>
        <translation>Szyk wyrazów, części mowy, przyimki, czasy: podstawy każdego języka, offline.</translation>
    </message>
    <message>
        <source>Ma définition :</source>
        <translation>Moja definicja:</translation>
    </message>
    <message>
        <source>ta définition, en quelques mots</source>
        <translation>twoja definicja w kilku słowach</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Ajouter ma définition</source>
        <translation>Dodaj moją definicję</translation>
    </message>
    <message>
        <source>Ma définition gardée</source>
        <translation>Moja definicja zapisana</translation>
    </message>
    <message>
        <source>Autorise Orlyn à lire l'écran.</source>
        <translation>Pozwól Orlynowi czytać ekran.</translation>
    </message>
    <message>
        <source>Autoriser…</source>
        <translation>Zezwól…</translation>
    </message>
    <message>
        <source>La carte reste jusqu'à l'autorisation.</source>
        <translation>Karta zostanie tu, dopóki nie udzielisz zgody.</translation>
    </message>
    <message>
        <source>Survole un mot, n'importe où : la orlyn s'ouvre. Essaie ici :</source>
        <translation>Najedź na dowolne słowo, gdziekolwiek: otworzy się dymek. Spróbuj tutaj:</translation>
    </message>
    <message>
        <source>Envie d'en voir plus ? Le guide : clic droit sur l'icône Orlyn → Aide → Guide et astuces</source>
        <translation>Chcesz zobaczyć więcej? Przewodnik: prawy klik na ikonie Orlyn → Pomoc → Przewodnik i porady</translation>
    </message>
    <message>
        <source>activée (clic : Réglages · clic droit : menu · ⌥X : éteindre)</source>
        <translation>włączony (klik: Ustawienia · prawy klik: menu · ⌥X: wyłącz)</translation>
    </message>
    <message>
        <source>désactivée (clic : Réglages · clic droit : menu · ⌥X : allumer)</source>
        <translation>wyłączony (klik: Ustawienia · prawy klik: menu · ⌥X: włącz)</translation>
    </message>
    <message>
        <source>Autorise Orlyn à lire l'écran (clic → Autoriser)</source>
        <translation>Pozwól Orlynowi czytać ekran (klik → Zezwól)</translation>
    </message>
    <message>
        <source>Sans elle, Orlyn ne peut pas lire le texte sous la souris : rien ne s'ouvre au survol.</source>
        <translation>Bez tego Orlyn nie może odczytać tekstu pod kursorem: po najechaniu nic się nie otworzy.</translation>
    </message>
    <message>
        <source>Le français</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>L'anglais</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Réglages → Langues</source>
        <translation>Ustawienia → Języki</translation>
    </message>
    <message>
        <source>Guide et astuces : clic droit sur l'icône Orlyn → Aide</source>
        <translation>Przewodnik i porady: prawy klik na ikonie Orlyn → Pomoc</translation>
    </message>
    <message>
        <source>Nous écrire…</source>
        <translation>Napisz do nas…</translation>
    </message>
    <message>
        <source>Nous écrire</source>
        <translation>Napisz do nas</translation>
    </message>
    <message>
        <source>👆👆👆</source>
        <translation>👆👆👆</translation>
    </message>
    <message>
        <source>Tap à trois doigts sur le pavé, n'importe où : garder le mot (★) et fermer la orlyn</source>
        <translation>Stuknięcie trzema palcami w gładzik, gdziekolwiek: zachowaj słowo (★) i zamknij dymek</translation>
    </message>
    <message>
        <source>%d jours d'affilée</source>
        <translation>%d dni z rzędu</translation>
    </message>
    <message>
        <source>Unités et monnaies</source>
        <translation>Jednostki i waluty</translation>
    </message>
    <message>
        <source>Orlyn note à ma place</source>
        <translation>Orlyn ocenia za mnie</translation>
    </message>
    <message>
        <source>%d mots aujourd'hui</source>
        <translation>Dziś słów: %d</translation>
    </message>
    <message>
        <source>Décomposition de chaque caractère — clic : tout voir (onglet Origine)</source>
        <translation>Rozkład każdego znaku — klik: zobacz wszystko (zakładka Pochodzenie)</translation>
    </message>
    <message>
        <source>Garder le mot affiché (☆)</source>
        <translation>Zachowaj wyświetlane słowo (☆)</translation>
    </message>
    <message>
        <source>Survole d'abord un mot</source>
        <translation>Najpierw najedź na słowo</translation>
    </message>
    <message>
        <source>Ouvrir dans Plans</source>
        <translation>Otwórz w Mapach</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Przeliczenia</translation>
    </message>
    <message>
        <source>Il faut les taux du jour : connecte-toi à Internet une fois, puis reviens.</source>
        <translation>Potrzebne są dzisiejsze kursy: połącz się raz z internetem i wróć.</translation>
    </message>
    <message>
        <source>Quel caractère entends-tu ?</source>
        <translation>Jaki znak słyszysz?</translation>
    </message>
    <message>
        <source>Combien ça fait ?</source>
        <translation>Ile to jest?</translation>
    </message>
    <message>
        <source>Réécouter</source>
        <translation>Odsłuchaj ponownie</translation>
    </message>
    <message>
        <source>Aussi :</source>
        <translation>Także:</translation>
    </message>
    <message>
        <source>dans ta monnaie</source>
        <translation>w twojej walucie</translation>
    </message>
    <message>
        <source>en %@</source>
        <translation>w %@</translation>
    </message>
    <message>
        <source>Chercher un mot, une phrase, une traduction</source>
        <translation>Szukaj słowa, zdania, tłumaczenia</translation>
    </message>
    <message>
        <source>Clique sur le titre d'une colonne pour ranger.</source>
        <translation>Kliknij nagłówek kolumny, aby posortować.</translation>
    </message>
    <message>
        <source>La phrase d'où il vient</source>
        <translation>Zdanie, z którego pochodzi</translation>
    </message>
    <message>
        <source>À revoir</source>
        <translation>Jeszcze raz</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>Trudne</translation>
    </message>
    <message>
        <source>Bien</source>
        <translation>Dobre</translation>
    </message>
    <message>
        <source>Facile</source>
        <translation>Łatwe</translation>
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
        <translation>Powtórki w odstępach</translation>
    </message>
    <message>
        <source>Souvent gardés</source>
        <translation>Często zachowywane</translation>
    </message>
    <message>
        <source>Les plus fragiles</source>
        <translation>Najsłabiej opanowane</translation>
    </message>
    <message>
        <source>Répétition espacée : les mots à revoir aujourd'hui d'abord. Souvent gardés : ceux que tu croises souvent mais oublies.</source>
        <translation>Powtórki w odstępach: najpierw słowa do powtórki na dziś. Często zachowywane: te, które często spotykasz, ale zapominasz.</translation>
    </message>
    <message>
        <source>Son du mot</source>
        <translation>Dźwięk słowa</translation>
    </message>
    <message>
        <source>Je m'en souvenais :</source>
        <translation>Pamiętam:</translation>
    </message>
    <message>
        <source>%d mots</source>
        <translation>Słowa: %d</translation>
    </message>
    <message>
        <source>Bravo !</source>
        <translation>Brawo!</translation>
    </message>
    <message>
        <source>Cartes</source>
        <translation>Fiszki</translation>
    </message>
    <message>
        <source>Date trouvée</source>
        <translation>Data znalezienia</translation>
    </message>
    <message>
        <source>Encore une série</source>
        <translation>Jeszcze jedna seria</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Eksportuj…</translation>
    </message>
    <message>
        <source>La bonne réponse :</source>
        <translation>Poprawna odpowiedź:</translation>
    </message>
    <message>
        <source>Le sens</source>
        <translation>Znaczenie</translation>
    </message>
    <message>
        <source>Le son</source>
        <translation>Brzmienie</translation>
    </message>
    <message>
        <source>Les mots ratés reviennent dans 10 min dans Ruzera.</source>
        <translation>Nietrafione słowa wrócą za 10 min w Powtórkach.</translation>
    </message>
    <message>
        <source>Les plus vus</source>
        <translation>Najczęściej widziane</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Où</source>
        <translation>Gdzie</translation>
    </message>
    <message>
        <source>Où je l'ai vu</source>
        <translation>Gdzie widziane</translation>
    </message>
    <message>
        <source>Parfait !</source>
        <translation>Idealnie!</translation>
    </message>
    <message>
        <source>Presque !</source>
        <translation>Prawie!</translation>
    </message>
    <message>
        <source>Prononciation</source>
        <translation>Wymowa</translation>
    </message>
    <message>
        <source>Quel mot veut dire…</source>
        <translation>Które słowo znaczy…</translation>
    </message>
    <message>
        <source>Ranger par :</source>
        <translation>Sortuj według:</translation>
    </message>
    <message>
        <source>S'entraîner sur cette liste</source>
        <translation>Ćwicz na tej liście</translation>
    </message>
    <message>
        <source>Suivant</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Sur ta liste : %d mots</source>
        <translation>Słowa na twojej liście: %d</translation>
    </message>
    <message>
        <source>Tous mes mots</source>
        <translation>Wszystkie moje słowa</translation>
    </message>
    <message>
        <source>Trouvé le</source>
        <translation>Znaleziono</translation>
    </message>
    <message>
        <source>Vu</source>
        <translation>Widziane</translation>
    </message>
    <message>
        <source>bientôt</source>
        <translation>wkrótce</translation>
    </message>
    <message>
        <source>dans ta phrase</source>
        <translation>w twoim zdaniu</translation>
    </message>
    <message>
        <source>dans tes mots</source>
        <translation>w twoich słowach</translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation>nieznane</translation>
    </message>
    <message>
        <source>se ressemble</source>
        <translation>podobne</translation>
    </message>
    <message>
        <source>Écrire</source>
        <translation>Napisz</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>Książka</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Personnage</source>
        <translation>Postać</translation>
    </message>
    <message>
        <source>Œuvre</source>
        <translation>Dzieło</translation>
    </message>
    <message>
        <source>Monument</source>
        <translation>Zabytek</translation>
    </message>
    <message>
        <source>Plat</source>
        <translation>Danie</translation>
    </message>
    <message>
        <source>Événement</source>
        <translation>Wydarzenie</translation>
    </message>
    <message>
        <source>Chengyu : origine et sens de chaque caractère</source>
        <translation>Chengyu: pochodzenie i znaczenie każdego znaku</translation>
    </message>
    <message>
        <source>Mise à jour nécessaire</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>Cette version de Orlyn n'est plus prise en charge. Installe la dernière version.</source>
        <translation>Ta wersja Orlyn nie jest już obsługiwana. Zainstaluj najnowszą wersję.</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>L'IA est en pause pour le moment. Réessaie plus tard.</source>
        <translation>AI jest na razie wstrzymana. Spróbuj później.</translation>
    </message>
    <message>
        <source>Fonction en pause pour le moment.</source>
        <translation>Funkcja na razie wstrzymana.</translation>
    </message>
    <message>
        <source>Crédits</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Les dictionnaires sous licence CC BY-SA restent libres : tu peux les réutiliser aux mêmes conditions. Merci à leurs auteurs.</source>
        <translation>Słowniki na licencji CC BY-SA pozostają wolne: możesz je wykorzystywać na tych samych warunkach. Dziękujemy ich autorom.</translation>
    </message>
    <message>
        <source>Statistiques anonymes</source>
        <translation>Anonimowe statystyki</translation>
    </message>
    <message>
        <source>Copier mes statistiques</source>
        <translation>Kopiuj moje statystyki</translation>
    </message>
    <message>
        <source>n'est pas dans le dictionnaire</source>
        <translation>nie ma w słowniku</translation>
    </message>
    <message>
        <source>Contexte : général</source>
        <translation>Kontekst: ogólny</translation>
    </message>
    <message>
        <source>Contexte</source>
        <translation>Kontekst</translation>
    </message>
    <message>
        <source>Texte général</source>
        <translation>Tekst ogólny</translation>
    </message>
    <message>
        <source>Taper un contexte (film, série, livre…)…</source>
        <translation>Wpisz kontekst (film, serial, książka…)…</translation>
    </message>
    <message>
        <source>Qu'est-ce qui ne va pas ? (facultatif)</source>
        <translation>Co jest nie tak? (opcjonalnie)</translation>
    </message>
    <message>
        <source>Redemander</source>
        <translation>Zapytaj ponownie</translation>
    </message>
    <message>
        <source>Erreur ? Redemander</source>
        <translation>Błąd? Zapytaj ponownie</translation>
    </message>
    <message>
        <source>La réponse est fausse : elle est oubliée (termes compris) et l'IA recommence avec un modèle plus solide.</source>
        <translation>Odpowiedź jest błędna: zostanie zapomniana (razem z terminami), a AI spróbuje jeszcze raz z mocniejszym modelem.</translation>
    </message>
    <message>
        <source>Terme de l'œuvre déjà en mémoire (Réglages → Mots → Termes des œuvres)</source>
        <translation>Termin z dzieła już zapamiętany (Ustawienia → Słowa → Terminy z dzieł)</translation>
    </message>
    <message>
        <source>Garder cette structure dans mes mots</source>
        <translation>Zachowaj tę konstrukcję w moich słowach</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Wyrażenie</translation>
    </message>
    <message>
        <source>Annuler la saisie (Échap)</source>
        <translation>Anuluj wpisywanie (Esc)</translation>
    </message>
    <message>
        <source>Garder cette expression dans mes mots</source>
        <translation>Zachowaj to wyrażenie w moich słowach</translation>
    </message>
    <message>
        <source>Traduction choisie</source>
        <translation>Wybrane tłumaczenie</translation>
    </message>
    <message>
        <source>Proposer une autre traduction</source>
        <translation>Zaproponuj inne tłumaczenie</translation>
    </message>
    <message>
        <source>Autres versions :</source>
        <translation>Inne wersje:</translation>
    </message>
    <message>
        <source>Choisir cette traduction</source>
        <translation>Wybierz to tłumaczenie</translation>
    </message>
    <message>
        <source>Supprimer cette traduction</source>
        <translation>Usuń to tłumaczenie</translation>
    </message>
    <message>
        <source>Autre traduction</source>
        <translation>Inne tłumaczenie</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>versions</source>
        <translation>wersje</translation>
    </message>
    <message>
        <source>＋ propose ta traduction · clic sur une autre version = la choisir · ✕ ou 🗑 = supprimer (l'IA ne la réapprendra pas).</source>
        <translation>＋ zaproponuj swoje tłumaczenie · klik na inną wersję = wybierz ją · ✕ lub 🗑 = usuń (AI nie nauczy się jej ponownie).</translation>
    </message>
    <message>
        <source>Garder ce terme dans mes mots</source>
        <translation>Zachowaj ten termin w moich słowach</translation>
    </message>
    <message>
        <source>Termes des œuvres</source>
        <translation>Terminy z dzieł</translation>
    </message>
    <message>
        <source>Oublier ce terme</source>
        <translation>Zapomnij ten termin</translation>
    </message>
    <message>
        <source>Appris automatiquement quand une source est choisie (orlyn Traduire → 🎬 Source). Clique sur un emoji pour le changer.</source>
        <translation>Zapamiętywane automatycznie po wybraniu źródła (dymek Tłumacz → 🎬 Źródło). Kliknij emoji, aby je zmienić.</translation>
    </message>
    <message>
        <source>Changer l'emoji (⌃⌘Espace pour la liste des emojis)</source>
        <translation>Zmień emoji (⌃⌘Spacja otwiera listę emoji)</translation>
    </message>
    <message>
        <source>Structure enregistrée</source>
        <translation>Konstrukcja zapisana</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Konstrukcja</translation>
    </message>
    <message>
        <source>Garder cette traduction avec la phrase (favoris)</source>
        <translation>Zachowaj to tłumaczenie razem ze zdaniem (ulubione)</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Classificateur</source>
        <translation>Klasyfikator</translation>
    </message>
    <message>
        <source>Pour compter ce mot, on dit :</source>
        <translation>Licząc to słowo, mówi się:</translation>
    </message>
    <message>
        <source>ex. L'Attaque des Titans</source>
        <translation>np. Atak Tytanów</translation>
    </message>
    <message>
        <source>D'où vient ce texte ? (film, série, livre, jeu…) L'IA utilisera les termes officiels de l'œuvre et les retiendra.</source>
        <translation>Skąd pochodzi ten tekst? (film, serial, książka, gra…) AI użyje oficjalnych terminów z dzieła i je zapamięta.</translation>
    </message>
    <message>
        <source>Langues que j'apprends</source>
        <translation>Języki, których się uczę</translation>
    </message>
    <message>
        <source>Désactivée : Orlyn ignore cette langue.</source>
        <translation>Wyłączony: Orlyn ignoruje ten język.</translation>
    </message>
    <message>
        <source>Activée : Orlyn traduit cette langue.</source>
        <translation>Włączony: Orlyn tłumaczy ten język.</translation>
    </message>
    <message>
        <source>Garder cette phrase (avec les mots enregistrés)</source>
        <translation>Zachowaj to zdanie (z zapisanymi słowami)</translation>
    </message>
    <message>
        <source>Phrase enregistrée</source>
        <translation>Zdanie zapisane</translation>
    </message>
    <message>
        <source>Phrase retirée</source>
        <translation>Zdanie usunięte</translation>
    </message>
    <message>
        <source>Traduire une zone de l'écran (image, vidéo…)</source>
        <translation>Przetłumacz obszar ekranu (obraz, wideo…)</translation>
    </message>
    <message>
        <source>Aucun texte trouvé dans la zone.</source>
        <translation>Nie znaleziono tekstu w tym obszarze.</translation>
    </message>
    <message>
        <source>Voir sur la carte</source>
        <translation>Pokaż na mapie</translation>
    </message>
    <message>
        <source>IA Orlyn ne répond pas pour le moment. Réessaie dans un instant.</source>
        <translation>Orlyn AI na razie nie odpowiada. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>IA (C'est quoi, Grammaire, Synonymes, Corriger)</source>
        <translation>AI (Co to?, Gramatyka, Synonimy, Popraw)</translation>
    </message>
    <message>
        <source>Quelle IA pour les explications (onglets C'est quoi ?, Grammaire… de la orlyn)</source>
        <translation>Która AI do wyjaśnień (zakładki Co to?, Gramatyka… w dymku)</translation>
    </message>
    <message>
        <source>Traduire, C'est quoi ?, Grammaire (structure, mots clés) et Corriger ta propre phrase.</source>
        <translation>Tłumacz, Co to?, Gramatyka (konstrukcja, słowa kluczowe) i Popraw własne zdanie.</translation>
    </message>
    <message>
        <source>Repères simplifiés. Pour analyser une phrase précise : onglet Grammaire.</source>
        <translation>Uproszczone wskazówki. Aby przeanalizować konkretne zdanie: zakładka Gramatyka.</translation>
    </message>
    <message>
        <source>Synonymes</source>
        <translation>Synonimy</translation>
    </message>
    <message>
        <source>Contraires</source>
        <translation>Antonimy</translation>
    </message>
    <message>
        <source>Synonymes et contraires</source>
        <translation>Synonimy i antonimy</translation>
    </message>
    <message>
        <source>Définition en chinois</source>
        <translation>Definicja po chińsku</translation>
    </message>
    <message>
        <source>📖 Pour la définition en chinois : ajoute un dictionnaire chinois au format dictd dans /usr/share/dictd, avec « 现代汉语 » (简) ou « 國語辭典 » (繁) dans son nom.</source>
        <translation>📖 Aby zobaczyć definicję po chińsku: dodaj chiński słownik w formacie dictd do /usr/share/dictd, z „现代汉语” (简) lub „國語辭典” (繁) w nazwie.</translation>
    </message>
    <message>
        <source>Ouvrir l'article</source>
        <translation>Otwórz hasło</translation>
    </message>
    <message>
        <source>Mots à retenir</source>
        <translation>Słowa do zapamiętania</translation>
    </message>
    <message>
        <source>Ouvrir la orlyn de ce mot</source>
        <translation>Otwórz dymek tego słowa</translation>
    </message>
    <message>
        <source>Garder ce mot</source>
        <translation>Zachowaj to słowo</translation>
    </message>
    <message>
        <source>La phrase</source>
        <translation>Zdanie</translation>
    </message>
    <message>
        <source>Inverser l'ordre : le mot d'abord, ou la phrase d'abord</source>
        <translation>Zamień kolejność: najpierw słowo albo najpierw zdanie</translation>
    </message>
    <message>
        <source>Touches</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Touches de réponse, comme dans Anki (les chiffres 1 à 4 marchent toujours)</source>
        <translation>Klawisze odpowiedzi jak w Anki (cyfry od 1 do 4 działają zawsze)</translation>
    </message>
    <message>
        <source>Le son vient après Le sens : réussis d'abord tes mots dans 🎯 Le sens (ou relis-les jusqu'à 🟠), ils arrivent ensuite ici.</source>
        <translation>Brzmienie przychodzi po Znaczeniu: najpierw zalicz swoje słowa w 🎯 Znaczenie (albo powtarzaj je aż do 🟠), potem trafią tutaj.</translation>
    </message>
    <message>
        <source>Les plus gardés</source>
        <translation>Najczęściej zachowywane</translation>
    </message>
    <message>
        <source>Clique sur un mot : sa fiche complète s'ouvre dessous.</source>
        <translation>Kliknij słowo: pod spodem otworzy się jego pełna karta.</translation>
    </message>
    <message>
        <source>vu %d×</source>
        <translation>widziane %d×</translation>
    </message>
    <message>
        <source>gardé %d×</source>
        <translation>zachowane %d×</translation>
    </message>
    <message>
        <source>relu %d×</source>
        <translation>powtórzone %d×</translation>
    </message>
    <message>
        <source>Lieu introuvable (il faut une connexion Internet).</source>
        <translation>Nie znaleziono miejsca (potrzebne jest połączenie z internetem).</translation>
    </message>
    <message>
        <source>Copié</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>aujourd'hui</source>
        <translation>dziś</translation>
    </message>
    <message>
        <source>nouveaux</source>
        <translation>nowe</translation>
    </message>
    <message>
        <source>consultés</source>
        <translation>sprawdzone</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>Objectif : favoris ☆ par jour</source>
        <translation>Cel: ulubione ☆ dziennie</translation>
    </message>
    <message>
        <source>désactivé</source>
        <translation>wyłączony</translation>
    </message>
    <message>
        <source>Les mots apparaîtront ici dès que tu en auras survolé.</source>
        <translation>Słowa pojawią się tutaj, gdy tylko najedziesz na jakieś.</translation>
    </message>
    <message>
        <source>7 jours</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>30 jours</source>
        <translation>30 dni</translation>
    </message>
    <message>
        <source>jours d'affilée</source>
        <translation>dni z rzędu</translation>
    </message>
    <message>
        <source>Aller plus loin</source>
        <translation>Więcej możliwości</translation>
    </message>
    <message>
        <source>Orlyn marche déjà sans rien installer. Ces étapes rendent les fiches plus riches.</source>
        <translation>Orlyn działa już bez instalowania czegokolwiek. Te kroki wzbogacą karty słów.</translation>
    </message>
    <message>
        <source>Langues de traduction hors ligne</source>
        <translation>Języki tłumaczenia offline</translation>
    </message>
    <message>
        <source>Ajoute une clé dans l'onglet IA. Facultatif.</source>
        <translation>Dodaj klucz w zakładce AI. Opcjonalnie.</translation>
    </message>
    <message>
        <source>article</source>
        <translation>rodzajnik</translation>
    </message>
    <message>
        <source>Son automatique activé</source>
        <translation>Automatyczny dźwięk włączony</translation>
    </message>
    <message>
        <source>Son automatique désactivé</source>
        <translation>Automatyczny dźwięk wyłączony</translation>
    </message>
    <message>
        <source>Comment le faire</source>
        <translation>Jak to zrobić</translation>
    </message>
    <message>
        <source>Piège fréquent</source>
        <translation>Częsta pułapka</translation>
    </message>
    <message>
        <source>avant</source>
        <translation>przód</translation>
    </message>
    <message>
        <source>arrière</source>
        <translation>tył</translation>
    </message>
    <message>
        <source>lèvres arrondies</source>
        <translation>usta zaokrąglone</translation>
    </message>
    <message>
        <source>lèvres étirées</source>
        <translation>usta rozciągnięte</translation>
    </message>
    <message>
        <source>Schéma de profil de la bouche</source>
        <translation>Schemat ust z profilu</translation>
    </message>
    <message>
        <source>Position de la langue pour cette voyelle</source>
        <translation>Położenie języka przy tej samogłosce</translation>
    </message>
    <message>
        <source>Clique un son pour sa fiche</source>
        <translation>Kliknij dźwięk, aby zobaczyć jego kartę</translation>
    </message>
    <message>
        <source>Son seul</source>
        <translation>Sam dźwięk</translation>
    </message>
    <message>
        <source>Écouter le mot exemple</source>
        <translation>Posłuchaj przykładowego słowa</translation>
    </message>
    <message>
        <source>Pas encore de fiche pour ce symbole.</source>
        <translation>Ten symbol nie ma jeszcze karty.</translation>
    </message>
    <message>
        <source>Ouvrir une nouvelle fiche</source>
        <translation>Otwórz nową kartę</translation>
    </message>
    <message>
        <source>Langue des définitions</source>
        <translation>Język definicji</translation>
    </message>
    <message>
        <source>Langue de l'app (automatique)</source>
        <translation>Język aplikacji (automatycznie)</translation>
    </message>
    <message>
        <source>Celle du dictionnaire (sans traduire)</source>
        <translation>Język słownika (bez tłumaczenia)</translation>
    </message>
    <message>
        <source>Définition traduite de</source>
        <translation>Definicja przetłumaczona z języka:</translation>
    </message>
    <message>
        <source>Voir l'original</source>
        <translation>Pokaż oryginał</translation>
    </message>
    <message>
        <source>Voir la traduction</source>
        <translation>Pokaż tłumaczenie</translation>
    </message>
    <message>
        <source>français</source>
        <translation>francuski</translation>
    </message>
    <message>
        <source>anglais</source>
        <translation>angielski</translation>
    </message>
    <message>
        <source>chinois</source>
        <translation>chiński</translation>
    </message>
    <message>
        <source>japonais</source>
        <translation>japoński</translation>
    </message>
    <message>
        <source>russe</source>
        <translation>rosyjski</translation>
    </message>
    <message>
        <source>thaï</source>
        <translation>tajski</translation>
    </message>
    <message>
        <source>nom propre</source>
        <translation>nazwa własna</translation>
    </message>
    <message>
        <source>préfixe</source>
        <translation>przedrostek</translation>
    </message>
    <message>
        <source>suffixe</source>
        <translation>przyrostek</translation>
    </message>
    <message>
        <source>nom</source>
        <translation>rzeczownik</translation>
    </message>
    <message>
        <source>verbe</source>
        <translation>czasownik</translation>
    </message>
    <message>
        <source>adjectif</source>
        <translation>przymiotnik</translation>
    </message>
    <message>
        <source>adverbe</source>
        <translation>przysłówek</translation>
    </message>
    <message>
        <source>pronom</source>
        <translation>zaimek</translation>
    </message>
    <message>
        <source>déterminant</source>
        <translation>określnik</translation>
    </message>
    <message>
        <source>préposition</source>
        <translation>przyimek</translation>
    </message>
    <message>
        <source>conjonction</source>
        <translation>spójnik</translation>
    </message>
    <message>
        <source>interjection</source>
        <translation>wykrzyknik</translation>
    </message>
    <message>
        <source>particule</source>
        <translation>partykuła</translation>
    </message>
    <message>
        <source>nombre</source>
        <translation>liczebnik</translation>
    </message>
    <message>
        <source>classificateur</source>
        <translation>klasyfikator</translation>
    </message>
    <message>
        <source>cl.</source>
        <translation>klas.</translation>
    </message>
    <message>
        <source>expression</source>
        <translation>wyrażenie</translation>
    </message>
    <message>
        <source>nom masculin</source>
        <translation>rzeczownik rodzaju męskiego</translation>
    </message>
    <message>
        <source>nom féminin</source>
        <translation>rzeczownik rodzaju żeńskiego</translation>
    </message>
    <message>
        <source>Japonais</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Russe</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Caractères chinois seuls (sans kana) : lire comme</source>
        <translation>Same znaki chińskie (bez kany): czytaj jako</translation>
    </message>
    <message>
        <source>Un texte avec des kana (ひらがな / カタカナ) est toujours lu en japonais. Le bouton ⇄ en haut de la orlyn change aussi ce choix.</source>
        <translation>Tekst z kaną (ひらがな / カタカナ) jest zawsze czytany po japońsku. Przycisk ⇄ u góry dymka też zmienia ten wybór.</translation>
    </message>
    <message>
        <source>Mauvaise langue ? Ruzera ce mot dans l'autre langue (gardé jusqu'au prochain changement)</source>
        <translation>Zły język? Odczytaj to słowo w drugim języku (zachowane do następnej zmiany)</translation>
    </message>
    <message>
        <source>Pas de définition dans cette langue</source>
        <translation>Brak definicji w tym języku</translation>
    </message>
    <message>
        <source>gardé jusqu'au prochain changement</source>
        <translation>zachowane do następnej zmiany</translation>
    </message>
    <message>
        <source>Transparence (flou derrière la orlyn)</source>
        <translation>Przezroczystość (rozmycie za dymkiem)</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Dossier des mises à jour introuvable (~/Applications/Orlyn).</source>
        <translation>Nie znaleziono folderu aktualizacji (~/Applications/Orlyn).</translation>
    </message>
    <message>
        <source>Nouvelle version disponible</source>
        <translation>Dostępna nowa wersja</translation>
    </message>
    <message>
        <source>installée</source>
        <translation>zainstalowana</translation>
    </message>
    <message>
        <source>Orlyn est à jour</source>
        <translation>Orlyn jest aktualny</translation>
    </message>
    <message>
        <source>rapport d'erreur</source>
        <translation>raport o błędzie</translation>
    </message>
    <message>
        <source>Mises à jour</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Vérifier les mises à jour</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Mettre à jour maintenant</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message>
        <source>Vérifier les mises à jour…</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
    <message>
        <source>Signaler un problème…</source>
        <translation>Zgłoś problem…</translation>
    </message>
    <message>
        <source>menu Orlyn → Mettre à jour</source>
        <translation>menu Orlyn → Aktualizuj</translation>
    </message>
    <message>
        <source>Icône de l'app</source>
        <translation>Ikona aplikacji</translation>
    </message>
    <message>
        <source>Icône</source>
        <translation>Ikona</translation>
    </message>
    <message>
        <source>Orlyn — orlyn de nuit</source>
        <translation>Orlyn — nocny dymek</translation>
    </message>
    <message>
        <source>Phrase surlignée</source>
        <translation>Zaznaczone zdanie</translation>
    </message>
    <message>
        <source>Écouter</source>
        <translation>Posłuchaj</translation>
    </message>
    <message>
        <source>Corriger</source>
        <translation>Popraw</translation>
    </message>
    <message>
        <source>L'IA d'Apple n'est pas disponible.</source>
        <translation>AI Apple jest niedostępna.</translation>
    </message>
    <message>
        <source>Exporter ici</source>
        <translation>Eksportuj tutaj</translation>
    </message>
    <message>
        <source>Quels mots ?</source>
        <translation>Które słowa?</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Tout</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Aujourd'hui</source>
        <translation>Dziś</translation>
    </message>
    <message>
        <source>7 derniers jours</source>
        <translation>Ostatnie 7 dni</translation>
    </message>
    <message>
        <source>30 derniers jours</source>
        <translation>Ostatnie 30 dni</translation>
    </message>
    <message>
        <source>Choisir les dates…</source>
        <translation>Wybierz daty…</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Au</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Un fichier par langue</source>
        <translation>Jeden plik na język</translation>
    </message>
    <message>
        <source>mot(s)…</source>
        <translation>słów…</translation>
    </message>
    <message>
        <source>Supprimer ces</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>mots</source>
        <translation>słów</translation>
    </message>
    <message>
        <source>Supprimer ces mots ?</source>
        <translation>Usunąć te słowa?</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>mots seront retirés (langues et période choisies). Exporte-les d'abord si tu veux les garder.</source>
        <translation>słów zostanie usuniętych (wybrane języki i okres). Jeśli chcesz je zachować, najpierw je wyeksportuj.</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>Vérifier les langues de traduction</source>
        <translation>Sprawdź języki tłumaczenia</translation>
    </message>
    <message>
        <source>Chaque traduction a besoin des DEUX langues téléchargées (ex. chinois → français : chinois + français).</source>
        <translation>Każde tłumaczenie wymaga OBU pobranych języków (np. chiński → francuski: chiński + francuski).</translation>
    </message>
    <message>
        <source>prête</source>
        <translation>gotowy</translation>
    </message>
    <message>
        <source>non disponible</source>
        <translation>niedostępny</translation>
    </message>
    <message>
        <source>Mot</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Pinyin</source>
        <translation>Pinyin</translation>
    </message>
    <message>
        <source>Simplifié</source>
        <translation>Uproszczone</translation>
    </message>
    <message>
        <source>Traditionnel</source>
        <translation>Tradycyjne</translation>
    </message>
    <message>
        <source>Définition</source>
        <translation>Definicja</translation>
    </message>
    <message>
        <source>Traduction FR</source>
        <translation>Tłumaczenie FR</translation>
    </message>
    <message>
        <source>Traduction EN</source>
        <translation>Tłumaczenie EN</translation>
    </message>
    <message>
        <source>Traduction 简</source>
        <translation>Tłumaczenie 简</translation>
    </message>
    <message>
        <source>Traduction 繁</source>
        <translation>Tłumaczenie 繁</translation>
    </message>
    <message>
        <source>Traduction ไทย</source>
        <translation>Tłumaczenie ไทย</translation>
    </message>
    <message>
        <source>Traduction RU</source>
        <translation>Tłumaczenie RU</translation>
    </message>
    <message>
        <source>Traduction PL</source>
        <translation>Tłumaczenie PL</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Zdanie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>+ d'exemples</source>
        <translation>+ więcej przykładów</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>Aktywacja</translation>
    </message>
    <message>
        <source>Anglais</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Anki (texte séparé par tabulations)</source>
        <translation>Anki (tekst rozdzielany tabulatorami)</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Au simple survol</source>
        <translation>Po samym najechaniu</translation>
    </message>
    <message>
        <source>Aucun exemple trouvé pour ce mot.</source>
        <translation>Nie znaleziono przykładów dla tego słowa.</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Autorisations</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>Orlyn</source>
        <translation>Orlyn</translation>
    </message>
    <message>
        <source>Orlyn : autorise l'« Enregistrement de l'écran » (Réglages)</source>
        <translation>Orlyn: zezwól na „Nagrywanie ekranu” (Ustawienia)</translation>
    </message>
    <message>
        <source>CSV (Excel, Numbers, Google Sheets)</source>
        <translation>CSV (Excel, Numbers, Arkusze Google)</translation>
    </message>
    <message>
        <source>Caractères</source>
        <translation>Znaki</translation>
    </message>
    <message>
        <source>Chine continentale</source>
        <translation>Chiny kontynentalne</translation>
    </message>
    <message>
        <source>Chinois</source>
        <translation>Chiński</translation>
    </message>
    <message>
        <source>Chinois simplifié</source>
        <translation>Chiński uproszczony</translation>
    </message>
    <message>
        <source>Chinois traditionnel</source>
        <translation>Chiński tradycyjny</translation>
    </message>
    <message>
        <source>Clé (radical) :</source>
        <translation>Klucz (radykał):</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Colonnes à exporter :</source>
        <translation>Kolumny do eksportu:</translation>
    </message>
    <message>
        <source>Composant graphique (pas un mot à lui seul).</source>
        <translation>Element graficzny (sam w sobie nie jest słowem).</translation>
    </message>
    <message>
        <source>Composants :</source>
        <translation>Elementy:</translation>
    </message>
    <message>
        <source>Composants : </source>
        <translation>Elementy: </translation>
    </message>
    <message>
        <source>Conjugaison des verbes</source>
        <translation>Odmiana czasowników</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Dictionnaire de définition</source>
        <translation>Słownik definicji</translation>
    </message>
    <message>
        <source>Données : Make Me a Hanzi</source>
        <translation>Dane: Make Me a Hanzi</translation>
    </message>
    <message>
        <source>Désactivé</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>IA</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>IA utilisée</source>
        <translation>Używana AI</translation>
    </message>
    <message>
        <source>Journal de diagnostic (debug.log)</source>
        <translation>Dziennik diagnostyczny (debug.log)</translation>
    </message>
    <message>
        <source>Fichiers de données abîmés (le reste de chaque fichier sert encore) :</source>
        <translation>Uszkodzone pliki danych (reszta każdego pliku jest nadal używana):</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Le chinois de la traduction suit ton choix simplifié / traditionnel (onglet Chinois).</source>
        <translation>Chiński w tłumaczeniu zależy od twojego wyboru: uproszczony / tradycyjny (zakładka Chiński).</translation>
    </message>
    <message>
        <source>Lire le son automatiquement</source>
        <translation>Odtwarzaj dźwięk automatycznie</translation>
    </message>
    <message>
        <source>Marche dans la orlyn et dans la plupart des apps.</source>
        <translation>Działa w dymku i w większości aplikacji.</translation>
    </message>
    <message>
        <source>Mini-orlyn quand je survole un mot à l'intérieur de la orlyn</source>
        <translation>Mini-dymek, gdy najeżdżam na słowo wewnątrz dymka</translation>
    </message>
    <message>
        <source>Montrer chaque caractère séparément sous le mot</source>
        <translation>Pokazuj każdy znak osobno pod słowem</translation>
    </message>
    <message>
        <source>Mots</source>
        <translation>Słowa</translation>
    </message>
    <message>
        <source>Mots anglais → thaï</source>
        <translation>Słowa angielskie → tajski</translation>
    </message>
    <message>
        <source>Mots chinois → thaï</source>
        <translation>Słowa chińskie → tajski</translation>
    </message>
    <message>
        <source>Mots français → thaï</source>
        <translation>Słowa francuskie → tajski</translation>
    </message>
    <message>
        <source>Mots thaïs</source>
        <translation>Słowa tajskie</translation>
    </message>
    <message>
        <source>Pas de définition dans le dictionnaire choisi.</source>
        <translation>Brak definicji w wybranym słowniku.</translation>
    </message>
    <message>
        <source>Pas de définition trouvée.</source>
        <translation>Nie znaleziono definicji.</translation>
    </message>
    <message>
        <source>Quand afficher la orlyn</source>
        <translation>Kiedy pokazywać dymek</translation>
    </message>
    <message>
        <source>Quitter Orlyn</source>
        <translation>Zakończ Orlyn</translation>
    </message>
    <message>
        <source>Raccourci activer / désactiver</source>
        <translation>Skrót włącz / wyłącz</translation>
    </message>
    <message>
        <source>Raccourcis</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Relancer Orlyn</source>
        <translation>Uruchom ponownie Orlyn</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Réglages…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Simplifié + traditionnel</source>
        <translation>Uproszczony + tradycyjny</translation>
    </message>
    <message>
        <source>Simplifié seulement</source>
        <translation>Tylko uproszczony</translation>
    </message>
    <message>
        <source>Surligner un mot le définit, surligner une phrase la traduit</source>
        <translation>Zaznaczenie słowa pokazuje definicję, zaznaczenie zdania je tłumaczy</translation>
    </message>
    <message>
        <source>Taïwan</source>
        <translation>Tajwan</translation>
    </message>
    <message>
        <source>Tester et confidentialité</source>
        <translation>Test i prywatność</translation>
    </message>
    <message>
        <source>Services en ligne</source>
        <translation>Usługi online</translation>
    </message>
    <message>
        <source>Ces services reçoivent le mot, le nom ou le texte qu'Orlyn leur demande. Décoche un service : Orlyn ne lui envoie plus rien.</source>
        <translation>Te usługi otrzymują słowo, nazwę lub tekst, o które pyta je Orlyn. Odznacz usługę: Orlyn nie wyśle jej już nic.</translation>
    </message>
    <message>
        <source>Encyclopédie (noms, lieux, œuvres sous le pointeur)</source>
        <translation>Encyklopedia (nazwy, miejsca, dzieła pod wskaźnikiem)</translation>
    </message>
    <message>
        <source>Résumés des œuvres choisies</source>
        <translation>Streszczenia wybranych dzieł</translation>
    </message>
    <message>
        <source>Recherche des lieux sur la carte</source>
        <translation>Wyszukiwanie miejsc na mapie</translation>
    </message>
    <message>
        <source>Images de la carte</source>
        <translation>Obrazy mapy</translation>
    </message>
    <message>
        <source>Serveur de traduction</source>
        <translation>Serwer tłumaczeń</translation>
    </message>
    <message>
        <source>Serveur Orlyn (IA Orlyn, taux de change, statistiques)</source>
        <translation>Serwer Orlyn (AI Orlyn, kursy walut, statystyki)</translation>
    </message>
    <message>
        <source>Modèle local</source>
        <translation>Model lokalny</translation>
    </message>
    <message>
        <source>Taux de change de la banque centrale</source>
        <translation>Kursy walut banku centralnego</translation>
    </message>
    <message>
        <source>Pas de taux pour %@</source>
        <translation>Brak kursu dla %@</translation>
    </message>
    <message>
        <source>Taux de change désactivés dans « Services en ligne »</source>
        <translation>Kursy walut wyłączone w „Usługach online”</translation>
    </message>
    <message>
        <source>Aucune adresse : rien n'est envoyé</source>
        <translation>Brak adresu: nic nie jest wysyłane</translation>
    </message>
    <message>
        <source>Tester la connexion</source>
        <translation>Testuj połączenie</translation>
    </message>
    <message>
        <source>Texte surligné</source>
        <translation>Zaznaczony tekst</translation>
    </message>
    <message>
        <source>Thaï</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>Touche à maintenir</source>
        <translation>Klawisz do przytrzymania</translation>
    </message>
    <message>
        <source>Tout lire</source>
        <translation>Odczytaj wszystko</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Traditionnel seulement</source>
        <translation>Tylko tradycyjny</translation>
    </message>
    <message>
        <source>Traduction de la phrase</source>
        <translation>Tłumaczenie zdania</translation>
    </message>
    <message>
        <source>Traduction en anglais</source>
        <translation>Tłumaczenie na angielski</translation>
    </message>
    <message>
        <source>Traduction en chinois</source>
        <translation>Tłumaczenie na chiński</translation>
    </message>
    <message>
        <source>Traduction en français</source>
        <translation>Tłumaczenie na francuski</translation>
    </message>
    <message>
        <source>Traduction en thaï</source>
        <translation>Tłumaczenie na tajski</translation>
    </message>
    <message>
        <source>Traduction française du mot</source>
        <translation>Francuskie tłumaczenie słowa</translation>
    </message>
    <message>
        <source>Traduction thaïe du mot</source>
        <translation>Tajskie tłumaczenie słowa</translation>
    </message>
    <message>
        <source>Traduire</source>
        <translation>Tłumacz</translation>
    </message>
    <message>
        <source>Traduire les phrases (exemples et texte surligné) en</source>
        <translation>Tłumacz zdania (przykłady i zaznaczony tekst) na</translation>
    </message>
    <message>
        <source>Traduire vers le thaï</source>
        <translation>Tłumacz na tajski</translation>
    </message>
    <message>
        <source>Version courte</source>
        <translation>Krótka wersja</translation>
    </message>
    <message>
        <source>Voir toute la définition</source>
        <translation>Pokaż całą definicję</translation>
    </message>
    <message>
        <source>Voix</source>
        <translation>Głos</translation>
    </message>
    <message>
        <source>Écouter la phrase</source>
        <translation>Posłuchaj zdania</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>installée le</source>
        <translation>zainstalowano</translation>
    </message>
    <message>
        <source>Retirer ce mot</source>
        <translation>Usuń to słowo</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Traduction plus fine</source>
        <translation>Dokładniejsze tłumaczenie</translation>
    </message>
    <message>
        <source>Explication dans le contexte</source>
        <translation>Wyjaśnienie w kontekście</translation>
    </message>
    <message>
        <source>enregistré</source>
        <translation>zapisane</translation>
    </message>
    <message>
        <source>retiré</source>
        <translation>usunięte</translation>
    </message>
    <message>
        <source>Conjugaison</source>
        <translation>Odmiana</translation>
    </message>
    <message>
        <source>Exemples</source>
        <translation>Przykłady</translation>
    </message>
    <message>
        <source>Retirer des mots enregistrés</source>
        <translation>Usuń z zapisanych słów</translation>
    </message>
    <message>
        <source>Garder ce mot (export CSV / Anki dans les Réglages)</source>
        <translation>Zachowaj to słowo (eksport CSV / Anki w Ustawieniach)</translation>
    </message>
    <message>
        <source>Repères de grammaire</source>
        <translation>Wskazówki gramatyczne</translation>
    </message>
    <message>
        <source>Repères de grammaire…</source>
        <translation>Wskazówki gramatyczne…</translation>
    </message>
    <message>
        <source>Ordre des mots</source>
        <translation>Szyk wyrazów</translation>
    </message>
    <message>
        <source>Natures des mots</source>
        <translation>Części mowy</translation>
    </message>
    <message>
        <source>Prépositions et particules</source>
        <translation>Przyimki i partykuły</translation>
    </message>
    <message>
        <source>Temps et aspects</source>
        <translation>Czasy i aspekty</translation>
    </message>
    <message>
        <source>Voir le tableau de cette langue</source>
        <translation>Pokaż tabelę dla tego języka</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Traduire une zone de l'écran</source>
        <translation>Przetłumacz obszar ekranu</translation>
    </message>
    <message>
        <source>Écouter le mot affiché</source>
        <translation>Posłuchaj wyświetlanego słowa</translation>
    </message>
    <message>
        <source>Son automatique oui / non</source>
        <translation>Automatyczny dźwięk wł. / wył.</translation>
    </message>
    <message>
        <source>Activer / désactiver Orlyn</source>
        <translation>Włącz / wyłącz Orlyn</translation>
    </message>
    <message>
        <source>Fermer toutes les orlyns (même épinglées)</source>
        <translation>Zamknij wszystkie dymki (nawet przypięte)</translation>
    </message>
    <message>
        <source>Afficher / masquer cette liste</source>
        <translation>Pokaż / ukryj tę listę</translation>
    </message>
    <message>
        <source>Fermer la orlyn</source>
        <translation>Zamknij dymek</translation>
    </message>
    <message>
        <source>Clic ailleurs</source>
        <translation>Klik gdzie indziej</translation>
    </message>
    <message>
        <source>Échap</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Fermer cette liste</source>
        <translation>Zamknij tę listę</translation>
    </message>
    <message>
        <source>Dans la orlyn</source>
        <translation>W dymku</translation>
    </message>
    <message>
        <source>Déplacer la orlyn</source>
        <translation>Przesuń dymek</translation>
    </message>
    <message>
        <source>Compteur −1</source>
        <translation>Licznik −1</translation>
    </message>
    <message>
        <source>Encore une fois : compteur +1</source>
        <translation>Jeszcze raz: licznik +1</translation>
    </message>
    <message>
        <source>C'est la bonne traduction : la mettre en premier et garder le mot</source>
        <translation>To dobre tłumaczenie: ustaw je jako pierwsze i zachowaj słowo</translation>
    </message>
    <message>
        <source>Mes mots</source>
        <translation>Moje słowa</translation>
    </message>
    <message>
        <source>Mes mots…</source>
        <translation>Moje słowa…</translation>
    </message>
    <message>
        <source>Ouvrir mes mots</source>
        <translation>Otwórz moje słowa</translation>
    </message>
    <message>
        <source>Chengyu</source>
        <translation>Chengyu</translation>
    </message>
    <message>
        <source>Chengyu croisés au survol (même sans ☆). ☆ pour les garder dans mes mots.</source>
        <translation>Chengyu napotkane przy najeżdżaniu (nawet bez ☆). ☆, aby zachować je w moich słowach.</translation>
    </message>
    <message>
        <source>Aucun chengyu croisé pour l'instant.</source>
        <translation>Na razie nie napotkano żadnego chengyu.</translation>
    </message>
    <message>
        <source>Afficher d'abord une petite icône Orlyn (cliquer dessus pour l'analyse)</source>
        <translation>Najpierw pokaż małą ikonę Orlyn (kliknij ją, aby przeanalizować)</translation>
    </message>
    <message>
        <source>Analyser avec Orlyn</source>
        <translation>Analizuj z Orlyn</translation>
    </message>
    <message>
        <source>Dans la phrase :</source>
        <translation>W zdaniu:</translation>
    </message>
    <message>
        <source>nom officiel</source>
        <translation>oficjalna nazwa</translation>
    </message>
    <message>
        <source>Ajouter à</source>
        <translation>Dodaj do</translation>
    </message>
    <message>
        <source>Ajouter ce nom à la banque de l'œuvre (le survol le reconnaîtra)</source>
        <translation>Dodaj tę nazwę do bazy dzieła (najeżdżanie będzie ją rozpoznawać)</translation>
    </message>
    <message>
        <source>Origine du mot</source>
        <translation>Pochodzenie słowa</translation>
    </message>
    <message>
        <source>L'IA n'a pas pu répondre.</source>
        <translation>AI nie mogła odpowiedzieć.</translation>
    </message>
    <message>
        <source>nom propre (translittération probable)</source>
        <translation>nazwa własna (prawdopodobnie transliteracja)</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>włączony</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>wyłączony</translation>
    </message>
    <message>
        <source>Ajoute ta clé DeepSeek dans Réglages → IA.</source>
        <translation>Dodaj swój klucz DeepSeek w Ustawieniach → AI.</translation>
    </message>
    <message>
        <source>Service injoignable. En Chine, Claude et ChatGPT sont bloqués : choisis DeepSeek dans Réglages → IA.</source>
        <translation>Usługa nieosiągalna. W Chinach Claude i ChatGPT są zablokowane: wybierz DeepSeek w Ustawieniach → AI.</translation>
    </message>
    <message>
        <source>Une zone de l'écran</source>
        <translation>Obszar ekranu</translation>
    </message>
    <message>
        <source>Apprendre</source>
        <translation>Nauka</translation>
    </message>
    <message>
        <source>Langues</source>
        <translation>Języki</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Plus de dictionnaires</source>
        <translation>Więcej słowników</translation>
    </message>
    <message>
        <source>Orlyns de savon (officielle)</source>
        <translation>Bańki mydlane (oficjalna)</translation>
    </message>
    <message>
        <source>IA de secours (si la première ne répond pas, par exemple en Chine)</source>
        <translation>Zapasowa AI (gdy pierwsza nie odpowiada, np. w Chinach)</translation>
    </message>
    <message>
        <source>IA de secours</source>
        <translation>Zapasowa AI</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>En Chine, utiliser directement l'IA de secours</source>
        <translation>W Chinach od razu używaj zapasowej AI</translation>
    </message>
    <message>
        <source>Entre une clé pour chaque IA. Orlyn passe toute seule à l'IA de secours quand la première est injoignable, puis revient à la première 30 minutes plus tard.</source>
        <translation>Wpisz klucz dla każdej AI. Orlyn sam przełączy się na zapasową AI, gdy pierwsza jest nieosiągalna, i wróci do pierwszej po 30 minutach.</translation>
    </message>
    <message>
        <source>Guide et astuces</source>
        <translation>Przewodnik i porady</translation>
    </message>
    <message>
        <source>Guide et astuces…</source>
        <translation>Przewodnik i porady…</translation>
    </message>
    <message>
        <source>Ouvrir le guide</source>
        <translation>Otwórz przewodnik</translation>
    </message>
    <message>
        <source>Bienvenue dans Orlyn</source>
        <translation>Witaj w Orlyn</translation>
    </message>
    <message>
        <source>Survole un mot</source>
        <translation>Najedź na słowo</translation>
    </message>
    <message>
        <source>Nouvelle fenêtre = 1 ou 2 secondes</source>
        <translation>Nowe okno = 1–2 sekundy</translation>
    </message>
    <message>
        <source>La première fois dans une nouvelle fenêtre (Chrome, YouTube, WeChat, Claude…), Orlyn met un petit moment à lire le contenu. Ensuite le survol est instantané. Pas d'inquiétude !</source>
        <translation>Za pierwszym razem w nowym oknie (Chrome, YouTube, WeChat, Claude…) Orlyn potrzebuje chwili, by odczytać zawartość. Potem najeżdżanie działa od razu. Bez obaw!</translation>
    </message>
    <message>
        <source>Surligne une phrase</source>
        <translation>Zaznacz zdanie</translation>
    </message>
    <message>
        <source>Pour les sous-titres de vidéos, les images et les PDF scannés : encadre la zone, Orlyn la lit.</source>
        <translation>Do napisów w filmach, obrazów i zeskanowanych PDF-ów: obrysuj obszar ramką, a Orlyn go odczyta.</translation>
    </message>
    <message>
        <source>☆ Garde tes mots</source>
        <translation>☆ Zachowuj swoje słowa</translation>
    </message>
    <message>
        <source>Chaque mot est gardé avec sa phrase. Liste dans « Mes mots », export Anki dans Réglages → Mots.</source>
        <translation>Każde słowo jest zachowywane razem ze zdaniem. Lista w „Moich słowach”, eksport do Anki w Ustawieniach → Słowa.</translation>
    </message>
    <message>
        <source>Choisis l'œuvre</source>
        <translation>Wybierz dzieło</translation>
    </message>
    <message>
        <source>Série, film, livre : indique la source dans la orlyn, l'IA respecte les noms et le vocabulaire de l'œuvre.</source>
        <translation>Serial, film, książka: podaj źródło w dymku, a AI uszanuje nazwy i słownictwo dzieła.</translation>
    </message>
    <message>
        <source>IA : une principale et une de secours</source>
        <translation>AI: główna i zapasowa</translation>
    </message>
    <message>
        <source>Ajoute une clé dans Réglages → IA (Claude, ChatGPT, ou DeepSeek qui marche aussi en Chine). Si la première ne répond pas, Orlyn passe à l'autre toute seule.</source>
        <translation>Dodaj klucz w Ustawieniach → AI (Claude, ChatGPT albo DeepSeek, który działa też w Chinach). Jeśli pierwsza nie odpowiada, Orlyn sam przełączy się na drugą.</translation>
    </message>
    <message>
        <source>Ce guide reste dans le menu Orlyn → Aide.</source>
        <translation>Ten przewodnik znajdziesz zawsze w menu Orlyn → Pomoc.</translation>
    </message>
    <message>
        <source>C'est parti</source>
        <translation>Zaczynamy</translation>
    </message>
    <message>
        <source>Il manque la clé</source>
        <translation>Brakuje klucza</translation>
    </message>
    <message>
        <source>dans Réglages → IA.</source>
        <translation>w Ustawieniach → AI.</translation>
    </message>
    <message>
        <source>Ouvrir les Réglages</source>
        <translation>Otwórz Ustawienia</translation>
    </message>
    <message>
        <source>clé</source>
        <translation>klucz</translation>
    </message>
    <message>
        <source>Ruzera</source>
        <translation>Powtórki</translation>
    </message>
    <message>
        <source>Ruzera mes phrases…</source>
        <translation>Powtórz moje zdania…</translation>
    </message>
    <message>
        <source>Toutes les œuvres</source>
        <translation>Wszystkie dzieła</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Zdania</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Konstrukcje</translation>
    </message>
    <message>
        <source>Tout est relu pour aujourd'hui.</source>
        <translation>Na dziś wszystko powtórzone.</translation>
    </message>
    <message>
        <source>Rien à relire pour l'instant.</source>
        <translation>Na razie nic do powtórki.</translation>
    </message>
    <message>
        <source>Les phrases reviennent le lendemain de leur ajout, puis de plus en plus rarement quand tu les sais.</source>
        <translation>Zdania wracają dzień po dodaniu, a potem coraz rzadziej, gdy już je znasz.</translation>
    </message>
    <message>
        <source>Relu aujourd'hui :</source>
        <translation>Powtórzone dziś:</translation>
    </message>
    <message>
        <source>%d mots à relire · environ %d min</source>
        <translation>Słowa do powtórki: %d · około %d min</translation>
    </message>
    <message>
        <source>%d mot à relire · environ %d min</source>
        <translation>Słowa do powtórki: %d · około %d min</translation>
    </message>
    <message>
        <source>ajouté le</source>
        <translation>dodano</translation>
    </message>
    <message>
        <source>relu</source>
        <translation>powtórzone</translation>
    </message>
    <message>
        <source>%d mots à relire aujourd'hui — menu Orlyn → Mes mots → Ruzera</source>
        <translation>Słowa do powtórki na dziś: %d — menu Orlyn → Moje słowa → Powtórki</translation>
    </message>
    <message>
        <source>Ta phrase</source>
        <translation>Twoje zdanie</translation>
    </message>
    <message>
        <source>Rappel au lancement : mots à relire aujourd'hui</source>
        <translation>Przypomnienie przy uruchomieniu: słowa do powtórki na dziś</translation>
    </message>
    <message>
        <source>Bien viser avec la lecture de l'écran</source>
        <translation>Celuj dokładnie przy odczycie ekranu</translation>
    </message>
    <message>
        <source>a. Vise le milieu du caractère. b. Pour un mot, vise plutôt son premier caractère. c. Si un mot est coupé, surligne-le ou utilise ⌃⌥A.</source>
        <translation>a. Celuj w środek znaku. b. Przy słowie celuj raczej w jego pierwszy znak. c. Jeśli słowo jest ucięte, zaznacz je lub użyj ⌃⌥A.</translation>
    </message>
    <message>
        <source>Pourquoi relire ?</source>
        <translation>Po co powtarzać?</translation>
    </message>
    <message>
        <source>Ce qu'on sait de la mémoire des langues : la répétition espacée marche, la phrase en contexte bat le mot isolé, et le plus fort, c'est de recroiser le mot en lisant. Ruzera et « 📎 Ta phrase » vont dans ce sens.</source>
        <translation>Co wiemy o pamięci językowej: powtórki w odstępach działają, zdanie w kontekście wygrywa z pojedynczym słowem, a najskuteczniejsze jest ponowne spotkanie słowa podczas czytania. Powtórki i „📎 Twoje zdanie” idą właśnie w tę stronę.</translation>
    </message>
    <message>
        <source>Ranger mes ☆ par thème avec l'IA</source>
        <translation>Uporządkuj moje ☆ według tematów z pomocą AI</translation>
    </message>
    <message>
        <source>Tous les thèmes</source>
        <translation>Wszystkie tematy</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Vie quotidienne</source>
        <translation>Życie codzienne</translation>
    </message>
    <message>
        <source>Nourriture</source>
        <translation>Jedzenie</translation>
    </message>
    <message>
        <source>Travail et affaires</source>
        <translation>Praca i biznes</translation>
    </message>
    <message>
        <source>Argent et économie</source>
        <translation>Pieniądze i gospodarka</translation>
    </message>
    <message>
        <source>Politique et société</source>
        <translation>Polityka i społeczeństwo</translation>
    </message>
    <message>
        <source>Histoire et armée</source>
        <translation>Historia i wojsko</translation>
    </message>
    <message>
        <source>Santé et corps</source>
        <translation>Zdrowie i ciało</translation>
    </message>
    <message>
        <source>Sentiments et relations</source>
        <translation>Uczucia i relacje</translation>
    </message>
    <message>
        <source>Voyage et lieux</source>
        <translation>Podróże i miejsca</translation>
    </message>
    <message>
        <source>Culture et loisirs</source>
        <translation>Kultura i rozrywka</translation>
    </message>
    <message>
        <source>Nature et météo</source>
        <translation>Przyroda i pogoda</translation>
    </message>
    <message>
        <source>Sciences et technique</source>
        <translation>Nauka i technika</translation>
    </message>
    <message>
        <source>C'est quoi ?</source>
        <translation>Co to?</translation>
    </message>
    <message>
        <source>Expliquer ce que c'est</source>
        <translation>Wyjaśnij, co to jest</translation>
    </message>
    <message>
        <source>C'est quoi ? Le concept expliqué simplement</source>
        <translation>Co to? Pojęcie wyjaśnione prosto</translation>
    </message>
    <message>
        <source>Fermer les orlyns</source>
        <translation>Zamknij dymki</translation>
    </message>
    <message>
        <source>Raccourci déjà utilisé par une autre app</source>
        <translation>Skrót jest już używany przez inną aplikację</translation>
    </message>
    <message>
        <source>Orlyn ne peut pas l'utiliser. Choisis une autre lettre, ou désactive-le dans Orlyn. Tu peux le changer à tout moment : ⌥K ou Réglages → Général → Raccourcis.</source>
        <translation>Orlyn nie może go użyć. Wybierz inną literę albo wyłącz go w Orlyn. Możesz to zmienić w każdej chwili: ⌥K lub Ustawienia → Ogólne → Skróty.</translation>
    </message>
    <message>
        <source>Changer la lettre…</source>
        <translation>Zmień literę…</translation>
    </message>
    <message>
        <source>Désactiver dans Orlyn</source>
        <translation>Wyłącz w Orlyn</translation>
    </message>
    <message>
        <source>Raccourci désactivé — ⌥K pour le réactiver</source>
        <translation>Skrót wyłączony — ⌥K, aby go ponownie włączyć</translation>
    </message>
    <message>
        <source>Déjà utilisé par une autre app : choisis une autre lettre.</source>
        <translation>Już używany przez inną aplikację: wybierz inną literę.</translation>
    </message>
    <message>
        <source>La lettre choisie est déjà prise : Orlyn utilise celle-ci.</source>
        <translation>Wybrana litera jest już zajęta: Orlyn używa tej.</translation>
    </message>
    <message>
        <source>Coche / décoche pour activer un raccourci ; la lettre suit ton clavier (AZERTY, QWERTY…).</source>
        <translation>Zaznacz / odznacz, aby włączyć skrót; litera zależy od twojej klawiatury (AZERTY, QWERTY…).</translation>
    </message>
    <message>
        <source>Changer ou désactiver un raccourci…</source>
        <translation>Zmień lub wyłącz skrót…</translation>
    </message>
    <message>
        <source>Afficher :</source>
        <translation>Pokaż:</translation>
    </message>
    <message>
        <source>Pinyin / lecture</source>
        <translation>Pinyin / czytanie</translation>
    </message>
    <message>
        <source>Sens</source>
        <translation>Znaczenie</translation>
    </message>
    <message>
        <source>Tout voir</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Espace</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Écouter le mot</source>
        <translation>Posłuchaj słowa</translation>
    </message>
    <message>
        <source>Sens de la phrase</source>
        <translation>Znaczenie zdania</translation>
    </message>
    <message>
        <source>Juste relu</source>
        <translation>Tylko przeczytane</translation>
    </message>
    <message>
        <source>Simple lecture, sans note : revient plus tard</source>
        <translation>Samo przeczytanie, bez oceny: wraca później</translation>
    </message>
    <message>
        <source>Ma langue</source>
        <translation>Mój język</translation>
    </message>
    <message>
        <source>Langue de l'app, des définitions et des traductions</source>
        <translation>Język aplikacji, definicji i tłumaczeń</translation>
    </message>
    <message>
        <source>Menus, orlyn, définitions, réponses de l'IA et traductions passent dans cette langue. D'autres langues de traduction peuvent s'ajouter plus bas. Relance Orlyn pour tout mettre à jour.</source>
        <translation>Menu, dymek, definicje, odpowiedzi AI i tłumaczenia przełączą się na ten język. Poniżej możesz dodać inne języki tłumaczenia. Uruchom ponownie Orlyn, aby wszystko odświeżyć.</translation>
    </message>
    <message>
        <source>C'est quoi</source>
        <translation>Co to</translation>
    </message>
    <message>
        <source>Pour comprendre</source>
        <translation>Żeby zrozumieć</translation>
    </message>
    <message>
        <source>Domaine</source>
        <translation>Dziedzina</translation>
    </message>
    <message>
        <source>À relire aujourd'hui</source>
        <translation>Do powtórki dziś</translation>
    </message>
    <message>
        <source>À l'aise ?</source>
        <translation>Na ile pewnie?</translation>
    </message>
    <message>
        <source>Touches 1–5 · 0</source>
        <translation>Klawisze 1–5 · 0</translation>
    </message>
    <message>
        <source>Traduction vérifiée ou corrigée</source>
        <translation>Tłumaczenie sprawdzone lub poprawione</translation>
    </message>
    <message>
        <source>Revérifier le sens avec l'IA</source>
        <translation>Sprawdź znaczenie ponownie z AI</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Sens du mot</source>
        <translation>Znaczenie słowa</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Pas de définition pour</source>
        <translation>Brak definicji dla</translation>
    </message>
    <message>
        <source>Chine : 1 畝 = 666,7 m²</source>
        <translation>Chiny: 1 畝 = 666,7 m²</translation>
    </message>
    <message>
        <source>Taïwan : 1 甲 ≈ 0,97 ha</source>
        <translation>Tajwan: 1 甲 ≈ 0,97 ha</translation>
    </message>
    <message>
        <source>Taïwan : 1 台尺 ≈ 30,3 cm</source>
        <translation>Tajwan: 1 台尺 ≈ 30,3 cm</translation>
    </message>
    <message>
        <source>Taïwan : 1 台斤 = 600 g ; Chine : 1 斤 = 500 g</source>
        <translation>Tajwan: 1 台斤 = 600 g; Chiny: 1 斤 = 500 g</translation>
    </message>
    <message>
        <source>Taïwan : 1 兩 = 37,5 g ; Chine : 50 g</source>
        <translation>Tajwan: 1 兩 = 37,5 g; Chiny: 50 g</translation>
    </message>
    <message>
        <source>une place assise</source>
        <translation>miejsce siedzące</translation>
    </message>
    <message>
        <source>une chambre</source>
        <translation>pokój</translation>
    </message>
    <message>
        <source>un studio</source>
        <translation>kawalerka</translation>
    </message>
    <message>
        <source>un appartement familial</source>
        <translation>mieszkanie rodzinne</translation>
    </message>
    <message>
        <source>un terrain de basket</source>
        <translation>boisko do koszykówki</translation>
    </message>
    <message>
        <source>un terrain de foot</source>
        <translation>boisko do piłki nożnej</translation>
    </message>
    <message>
        <source>un petit village</source>
        <translation>mała wioska</translation>
    </message>
    <message>
        <source>un doigt</source>
        <translation>palec</translation>
    </message>
    <message>
        <source>une règle d'écolier</source>
        <translation>szkolna linijka</translation>
    </message>
    <message>
        <source>une personne</source>
        <translation>jedna osoba</translation>
    </message>
    <message>
        <source>une voiture</source>
        <translation>samochód</translation>
    </message>
    <message>
        <source>12 minutes à pied</source>
        <translation>12 minut pieszo</translation>
    </message>
    <message>
        <source>une heure de voiture</source>
        <translation>godzina jazdy samochodem</translation>
    </message>
    <message>
        <source>un œuf</source>
        <translation>jajko</translation>
    </message>
    <message>
        <source>une pomme</source>
        <translation>jabłko</translation>
    </message>
    <message>
        <source>une grande bouteille d'eau</source>
        <translation>duża butelka wody</translation>
    </message>
    <message>
        <source>un seau d'eau</source>
        <translation>wiadro wody</translation>
    </message>
    <message>
        <source>un adulte</source>
        <translation>dorosły człowiek</translation>
    </message>
    <message>
        <source>une cuillère à soupe</source>
        <translation>łyżka stołowa</translation>
    </message>
    <message>
        <source>un verre</source>
        <translation>szklanka</translation>
    </message>
    <message>
        <source>une grande bouteille</source>
        <translation>duża butelka</translation>
    </message>
    <message>
        <source>un seau</source>
        <translation>wiadro</translation>
    </message>
    <message>
        <source>une baignoire</source>
        <translation>wanna</translation>
    </message>
    <message>
        <source>de</source>
        <translation>z</translation>
    </message>
    <message>
        <source>3 — moyen : même rythme</source>
        <translation>3 — średnio: to samo tempo</translation>
    </message>
    <message>
        <source>4 — à l'aise : étape suivante</source>
        <translation>4 — pewnie: następny krok</translation>
    </message>
    <message>
        <source>5 — très à l'aise : deux étapes d'un coup</source>
        <translation>5 — bardzo pewnie: dwa kroki naraz</translation>
    </message>
    <message>
        <source>Accessibilité : autorisée</source>
        <translation>Dostępność: przyznano</translation>
    </message>
    <message>
        <source>Accessibilité : pas encore autorisée</source>
        <translation>Dostępność: jeszcze nie przyznano</translation>
    </message>
    <message>
        <source>Ajoute ta clé ChatGPT (OpenAI) dans Réglages → IA.</source>
        <translation>Dodaj swój klucz ChatGPT (OpenAI) w Ustawieniach → AI.</translation>
    </message>
    <message>
        <source>Ajoute ta clé Claude dans Réglages → IA.</source>
        <translation>Dodaj swój klucz Claude w Ustawieniach → AI.</translation>
    </message>
    <message>
        <source>Aucun mot chinois trouvé.</source>
        <translation>Nie znaleziono chińskich słów.</translation>
    </message>
    <message>
        <source>Aucun texte sélectionné.</source>
        <translation>Nie zaznaczono tekstu.</translation>
    </message>
    <message>
        <source>Aucune phrase pour ce choix.</source>
        <translation>Brak zdań dla tego wyboru.</translation>
    </message>
    <message>
        <source>Avec la touche maintenue</source>
        <translation>Z przytrzymanym klawiszem</translation>
    </message>
    <message>
        <source>Orlyn a besoin de l'accès « Accessibilité » (Réglages).</source>
        <translation>Orlyn potrzebuje uprawnienia „Dostępność” (Ustawienia).</translation>
    </message>
    <message>
        <source>Orlyn activée</source>
        <translation>Orlyn włączony</translation>
    </message>
    <message>
        <source>Change le classement, le type, l'œuvre ou le thème.</source>
        <translation>Zmień sortowanie, typ, dzieło lub temat.</translation>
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
        <translation>Klucz API</translation>
    </message>
    <message>
        <source>Clé enregistrée</source>
        <translation>Klucz zapisany</translation>
    </message>
    <message>
        <source>Dictionnaire en cours de chargement… réessaie dans une seconde.</source>
        <translation>Ładowanie słownika… spróbuj ponownie za sekundę.</translation>
    </message>
    <message>
        <source>Délai avant la orlyn :</source>
        <translation>Opóźnienie dymka:</translation>
    </message>
    <message>
        <source>Enregistrement de l'écran : autorisé</source>
        <translation>Nagrywanie ekranu: przyznano</translation>
    </message>
    <message>
        <source>Hauteur maximale :</source>
        <translation>Maksymalna wysokość:</translation>
    </message>
    <message>
        <source>Hauteur minimale :</source>
        <translation>Minimalna wysokość:</translation>
    </message>
    <message>
        <source>au plus juste</source>
        <translation>dopasowana</translation>
    </message>
    <message>
        <source>La orlyn grandit toute seule pour tout montrer, entre ces deux hauteurs.</source>
        <translation>Dymek sam się powiększa, by pokazać wszystko, w granicach tych dwóch wysokości.</translation>
    </message>
    <message>
        <source>Largeur :</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Le service a refusé la demande :</source>
        <translation>Usługa odrzuciła żądanie:</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Pas de connexion internet ou service injoignable.</source>
        <translation>Brak połączenia z internetem lub usługa jest nieosiągalna.</translation>
    </message>
    <message>
        <source>Prête.</source>
        <translation>Gotowe.</translation>
    </message>
    <message>
        <source>Réglages de Orlyn</source>
        <translation>Ustawienia Orlyn</translation>
    </message>
    <message>
        <source>Réponse vide.</source>
        <translation>Pusta odpowiedź.</translation>
    </message>
    <message>
        <source>Taille du texte :</source>
        <translation>Rozmiar tekstu:</translation>
    </message>
    <message>
        <source>Tout afficher</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>Un fichier de données était illisible ; une copie a été gardée :</source>
        <translation>Plik danych był nieczytelny; zachowano kopię:</translation>
    </message>
    <message>
        <source>Wikipédia</source>
        <translation>Wikipedia</translation>
    </message>
    <message>
        <source>de l'écran</source>
        <translation>ekranu</translation>
    </message>
    <message>
        <source>erreur</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>ou clic sur l'icône</source>
        <translation>lub klik na ikonie</translation>
    </message>
    <message>
        <source>passé</source>
        <translation>przeszły</translation>
    </message>
    <message>
        <source>présent</source>
        <translation>teraźniejszy</translation>
    </message>
    <message>
        <source>une zone de l'écran</source>
        <translation>obszar ekranu</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Jaune (Zhongwen)</source>
        <translation>Żółty (Zhongwen)</translation>
    </message>
    <message>
        <source>Blanc</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Bleu nuit</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Présent</source>
        <translation>Czas teraźniejszy</translation>
    </message>
    <message>
        <source>Passé composé</source>
        <translation>Passé composé</translation>
    </message>
    <message>
        <source>Imparfait</source>
        <translation>Imparfait</translation>
    </message>
    <message>
        <source>Futur</source>
        <translation>Czas przyszły</translation>
    </message>
    <message>
        <source>Conditionnel</source>
        <translation>Tryb warunkowy</translation>
    </message>
    <message>
        <source>Subjonctif</source>
        <translation>Subjonctif</translation>
    </message>
    <message>
        <source>Passé simple</source>
        <translation>Passé simple</translation>
    </message>
    <message>
        <source>Impératif</source>
        <translation>Tryb rozkazujący</translation>
    </message>
    <message>
        <source>Participes</source>
        <translation>Imiesłowy</translation>
    </message>
    <message>
        <source>Prétérit</source>
        <translation>Czas przeszły prosty</translation>
    </message>
    <message>
        <source>Forme progressive</source>
        <translation>Forma ciągła</translation>
    </message>
    <message>
        <source>contraction</source>
        <translation>forma ściągnięta</translation>
    </message>
    <message>
        <source>j</source>
        <translation>d</translation>
    </message>
    <message>
        <source>Termes</source>
        <translation>Terminy</translation>
    </message>
    <message>
        <source>Origine</source>
        <translation>Pochodzenie</translation>
    </message>
    <message>
        <source>Grammaire</source>
        <translation>Gramatyka</translation>
    </message>
    <message>
        <source>Nuance</source>
        <translation>Niuans</translation>
    </message>
    <message>
        <source>Sens littéral</source>
        <translation>Znaczenie dosłowne</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Rodzina</translation>
    </message>
    <message>
        <source>Ici</source>
        <translation>Tutaj</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>Le sens dans cette phrase, la structure, l'expression</source>
        <translation>Znaczenie w tym zdaniu, konstrukcja, wyrażenie</translation>
    </message>
    <message>
        <source>Racines, composants, étymologie</source>
        <translation>Rdzenie, elementy, etymologia</translation>
    </message>
    <message>
        <source>Traduire en :</source>
        <translation>Tłumacz na:</translation>
    </message>
    <message>
        <source>Choisis une langue ci-dessus.</source>
        <translation>Wybierz język powyżej.</translation>
    </message>
    <message>
        <source>Joindre ce que Orlyn a fait ces 3 dernières minutes</source>
        <translation>Dołącz to, co Orlyn robił przez ostatnie 3 minuty</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>(rien pour l'instant)</source>
        <translation>(na razie nic)</translation>
    </message>
    <message>
        <source>Journal des 3 dernières minutes</source>
        <translation>Dziennik z ostatnich 3 minut</translation>
    </message>
    <message>
        <source>Envoyer une fois par semaine des statistiques anonymes (version, langues, compteurs — jamais un mot ni une phrase)</source>
        <translation>Wysyłaj raz w tygodniu anonimowe statystyki (wersja, języki, liczniki — nigdy żadnego słowa ani zdania)</translation>
    </message>
    <message>
        <source>Pour savoir combien de personnes utilisent Orlyn, dans quels pays et pour quelles langues.</source>
        <translation>Żebyśmy wiedzieli, ile osób używa Orlyn, w jakich krajach i do jakich języków.</translation>
    </message>
    <message>
        <source>Ce modèle n'existe plus chez le fournisseur : choisis-en un autre dans Réglages → IA → Modèles.</source>
        <translation>Tego modelu nie ma już u dostawcy: wybierz inny w Ustawieniach → AI → Modele.</translation>
    </message>
    <message>
        <source>Modèle IA mis à jour :</source>
        <translation>Zaktualizowano model AI:</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Modele</translation>
    </message>
    <message>
        <source>Charger la liste</source>
        <translation>Wczytaj listę</translation>
    </message>
    <message>
        <source>Liste indisponible : vérifie la clé et la connexion.</source>
        <translation>Lista niedostępna: sprawdź klucz i połączenie.</translation>
    </message>
    <message>
        <source>an</source>
        <translation>rok</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>lub</translation>
    </message>
    <message>
        <source>Chercher</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Toutes les langues</source>
        <translation>Wszystkie języki</translation>
    </message>
    <message>
        <source>%d mots vus</source>
        <translation>Widziane słowa: %d</translation>
    </message>
    <message>
        <source>Exporter CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>Jours</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Première fois</source>
        <translation>Pierwszy raz</translation>
    </message>
    <message>
        <source>Un mot compte comme « vu » quand sa orlyn est restée affichée au moins 1,2 seconde ; un jour = une fois.</source>
        <translation>Słowo liczy się jako „widziane”, gdy jego dymek był na ekranie co najmniej 1,2 sekundy; jeden dzień = jeden raz.</translation>
    </message>
    <message>
        <source>Exporté</source>
        <translation>Wyeksportowano</translation>
    </message>
    <message>
        <source>Vus</source>
        <translation>Widziane</translation>
    </message>
    <message>
        <source>Ouvrir la fiche complète</source>
        <translation>Otwórz pełną kartę</translation>
    </message>
    <message>
        <source>rien pour l'instant</source>
        <translation>na razie nic</translation>
    </message>
    <message>
        <source>%d questions</source>
        <translation>Pytania: %d</translation>
    </message>
    <message>
        <source>IA aujourd'hui</source>
        <translation>AI dziś</translation>
    </message>
    <message>
        <source>IA ce mois-ci</source>
        <translation>AI w tym miesiącu</translation>
    </message>
    <message>
        <source>IA le mois dernier</source>
        <translation>AI w zeszłym miesiącu</translation>
    </message>
    <message>
        <source>Ce que tu consommes (estimation)</source>
        <translation>Twoje zużycie (szacunkowo)</translation>
    </message>
    <message>
        <source>Ce mois-ci</source>
        <translation>W tym miesiącu</translation>
    </message>
    <message>
        <source>Le mois dernier</source>
        <translation>W zeszłym miesiącu</translation>
    </message>
    <message>
        <source>Calculé avec les prix publics des fournisseurs, à partir de ce que chaque réponse indique. Le chiffre exact est sur leur site.</source>
        <translation>Obliczone według publicznych cenników dostawców, na podstawie danych z każdej odpowiedzi. Dokładna kwota jest na ich stronie.</translation>
    </message>
    <message>
        <source>J'apprends</source>
        <translation>Uczę się</translation>
    </message>
    <message>
        <source>Orlyn traduit seulement vers</source>
        <translation>Orlyn tłumaczy tylko na</translation>
    </message>
    <message>
        <source>Tes langues</source>
        <translation>Twoje języki</translation>
    </message>
    <message>
        <source>Mots avec %@</source>
        <translation>Słowa z %@</translation>
    </message>
    <message>
        <source>Les mots du dictionnaire qui contiennent ce caractère, les plus courants d'abord</source>
        <translation>Słowa ze słownika zawierające ten znak, od najczęstszych</translation>
    </message>
    <message>
        <source>Aucun autre mot dans le dictionnaire.</source>
        <translation>Brak innych słów w słowniku.</translation>
    </message>
    <message>
        <source>Ouvrir la fiche</source>
        <translation>Otwórz kartę</translation>
    </message>
    <message>
        <source>Tout voir (%d)</source>
        <translation>Pokaż wszystko (%d)</translation>
    </message>
    <message>
        <source>Décoche une langue que tu n'étudies pas : Orlyn ne la lit plus et ne traduit plus vers elle (sauf si c'est ta langue).</source>
        <translation>Odznacz język, którego się nie uczysz: Orlyn przestanie go czytać i na niego tłumaczyć (chyba że to twój język).</translation>
    </message>
    <message>
        <source>Barre du haut : la glisser déplace la orlyn. Une orlyn de zone (⌃⌥A) déplacée reste affichée.</source>
        <translation>Górny pasek: przeciągnij go, by przesunąć dymek. Przesunięty dymek obszaru (⌃⌥A) zostaje na ekranie.</translation>
    </message>
    <message>
        <source>Œuvre reconnue :</source>
        <translation>Rozpoznane dzieło:</translation>
    </message>
    <message>
        <source>reconnue</source>
        <translation>rozpoznane</translation>
    </message>
    <message>
        <source>Traduite avec le sens choisi pour le mot</source>
        <translation>Przetłumaczone z wybranym znaczeniem słowa</translation>
    </message>
    <message>
        <source>Autres sens</source>
        <translation>Inne znaczenia</translation>
    </message>
    <message>
        <source>Gardée</source>
        <translation>Zachowane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Masquer les sous-titres</source>
        <translation>Ukryj napisy</translation>
    </message>
    <message>
        <source>Révéler (simple cadre)</source>
        <translation>Odsłoń (sama ramka)</translation>
    </message>
    <message>
        <source>Verre dépoli</source>
        <translation>Matowe szkło</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>1 ligne · toute la largeur</source>
        <translation>1 wiersz · cała szerokość</translation>
    </message>
    <message>
        <source>2 lignes · toute la largeur</source>
        <translation>2 wiersze · cała szerokość</translation>
    </message>
    <message>
        <source>1 ligne · au centre</source>
        <translation>1 wiersz · na środku</translation>
    </message>
    <message>
        <source>2 lignes · au centre</source>
        <translation>2 wiersze · na środku</translation>
    </message>
    <message>
        <source>Remettre à sa place</source>
        <translation>Przywróć na miejsce</translation>
    </message>
    <message>
        <source>Lire la ligne dessous</source>
        <translation>Odczytaj wiersz pod spodem</translation>
    </message>
    <message>
        <source>Fermer la bande</source>
        <translation>Zamknij pasek</translation>
    </message>
    <message>
        <source>Aucun sous-titre lu sous la bande.</source>
        <translation>Pod paskiem nie odczytano żadnych napisów.</translation>
    </message>
    <message>
        <source>Clic : lire la ligne dessous · Glisser : déplacer · Bords : taille · Clic droit : options</source>
        <translation>Klik: odczytaj wiersz pod spodem · Przeciągnij: przesuń · Krawędzie: rozmiar · Prawy klik: opcje</translation>
    </message>
    <message>
        <source>Lecture…</source>
        <translation>Odczytywanie…</translation>
    </message>
    <message>
        <source>clic : lire · survol : voir</source>
        <translation>klik: odczytaj · najechanie: podgląd</translation>
    </message>
    <message>
        <source>Bande sous-titres</source>
        <translation>Pasek na napisy</translation>
    </message>
    <message>
        <source>Bande sous-titres (masquer / lire)</source>
        <translation>Pasek na napisy (ukryj / odczytaj)</translation>
    </message>
    <message>
        <source>Bouton de la souris</source>
        <translation>Przycisk myszy</translation>
    </message>
    <message>
        <source>Bouton du milieu</source>
        <translation>Środkowy przycisk</translation>
    </message>
    <message>
        <source>Bouton latéral (arrière)</source>
        <translation>Boczny przycisk (wstecz)</translation>
    </message>
    <message>
        <source>Bouton latéral (avant)</source>
        <translation>Boczny przycisk (dalej)</translation>
    </message>
    <message>
        <source>Aucun (raccourci seulement)</source>
        <translation>Brak (tylko skrót)</translation>
    </message>
    <message>
        <source>La bande</source>
        <translation>Pasek</translation>
    </message>
    <message>
        <source>Masque les sous-titres</source>
        <translation>Zasłania napisy</translation>
    </message>
    <message>
        <source>Les révèle (simple cadre)</source>
        <translation>Odsłania je (sama ramka)</translation>
    </message>
    <message>
        <source>Noire (au lieu du verre dépoli)</source>
        <translation>Czarny (zamiast matowego szkła)</translation>
    </message>
    <message>
        <source>Afficher / cacher la bande</source>
        <translation>Pokaż / ukryj pasek</translation>
    </message>
    <message>
        <source>Pose la bande sur les sous-titres d'une vidéo (YouTube, Netflix, VLC, plein écran compris). Glisser : déplacer · bords : taille (gardée pour chaque écran) · survol : coup d'œil · clic : Orlyn lit la ligne et la traduit · clic droit : tailles prêtes et options.</source>
        <translation>Połóż pasek na napisach filmu (YouTube, Netflix, VLC, także na pełnym ekranie). Przeciągnij: przesuń · krawędzie: rozmiar (zapamiętany dla każdego ekranu) · najechanie: podgląd · klik: Orlyn odczytuje wiersz i go tłumaczy · prawy klik: gotowe rozmiary i opcje.</translation>
    </message>
    <message>
        <source>Raccourci :</source>
        <translation>Skrót:</translation>
    </message>
    <message>
        <source>sens n° %d, gardé avec cette phrase</source>
        <translation>znaczenie nr %d, zachowane z tym zdaniem</translation>
    </message>
    <message>
        <source>phrase ajoutée pour Ruzera</source>
        <translation>zdanie dodane do Powtórek</translation>
    </message>
    <message>
        <source>Avancé : mes unités et ma monnaie</source>
        <translation>Zaawansowane: moje jednostki i waluta</translation>
    </message>
    <message>
        <source>Mes unités</source>
        <translation>Moje jednostki</translation>
    </message>
    <message>
        <source>Automatique (selon ma langue)</source>
        <translation>Automatycznie (wg mojego języka)</translation>
    </message>
    <message>
        <source>Métriques (m, kg, °C)</source>
        <translation>Metryczne (m, kg, °C)</translation>
    </message>
    <message>
        <source>Impériales (ft, lb, °F)</source>
        <translation>Imperialne (ft, lb, °F)</translation>
    </message>
    <message>
        <source>Métriques + impériales</source>
        <translation>Metryczne + imperialne</translation>
    </message>
    <message>
        <source>Métriques + unités de Taïwan (坪, 台斤)</source>
        <translation>Metryczne + jednostki tajwańskie (坪, 台斤)</translation>
    </message>
    <message>
        <source>Métriques + unités chinoises (斤, 亩)</source>
        <translation>Metryczne + jednostki chińskie (斤, 亩)</translation>
    </message>
    <message>
        <source>Ma monnaie</source>
        <translation>Moja waluta</translation>
    </message>
    <message>
        <source>Un prix vu à l'écran (300 元, 39 €, $12…) est converti dans ta monnaie, au taux du jour. Hors ligne : le dernier taux connu.</source>
        <translation>Cena widoczna na ekranie (300 元, 39 €, $12…) jest przeliczana na twoją walutę po dzisiejszym kursie. Offline: ostatni znany kurs.</translation>
    </message>
    <message>
        <source>€ euro</source>
        <translation>€ euro</translation>
    </message>
    <message>
        <source>$ dollar US</source>
        <translation>$ dolar amerykański</translation>
    </message>
    <message>
        <source>¥ yuan (Chine)</source>
        <translation>¥ juan (Chiny)</translation>
    </message>
    <message>
        <source>NT$ dollar de Taïwan</source>
        <translation>NT$ dolar tajwański</translation>
    </message>
    <message>
        <source>HK$ dollar de Hong Kong</source>
        <translation>HK$ dolar hongkoński</translation>
    </message>
    <message>
        <source>円 yen</source>
        <translation>円 jen</translation>
    </message>
    <message>
        <source>£ livre sterling</source>
        <translation>£ funt szterling</translation>
    </message>
    <message>
        <source>฿ baht</source>
        <translation>฿ bat</translation>
    </message>
    <message>
        <source>₽ rouble</source>
        <translation>₽ rubel</translation>
    </message>
    <message>
        <source>₩ won</source>
        <translation>₩ won</translation>
    </message>
    <message>
        <source>franc suisse</source>
        <translation>frank szwajcarski</translation>
    </message>
    <message>
        <source>C$ dollar canadien</source>
        <translation>C$ dolar kanadyjski</translation>
    </message>
    <message>
        <source>A$ dollar australien</source>
        <translation>A$ dolar australijski</translation>
    </message>
    <message>
        <source>S$ dollar de Singapour</source>
        <translation>S$ dolar singapurski</translation>
    </message>
    <message>
        <source>Le chinois</source>
        <translation>Chiński</translation>
    </message>
    <message>
        <source>Le thaï</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>Le russe</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>se lit en maintenant la touche</source>
        <translation>odczytuje się z przytrzymanym klawiszem</translation>
    </message>
    <message>
        <source>n'est pas dans « Tes langues » : Réglages → Langues</source>
        <translation>nie ma go w „Twoich językach”: Ustawienia → Języki</translation>
    </message>
    <message>
        <source>%d mots ont changé de couleur</source>
        <translation>Słowa, które zmieniły kolor: %d</translation>
    </message>
    <message>
        <source>Astuces selon la couleur</source>
        <translation>Wskazówki według koloru</translation>
    </message>
    <message>
        <source>🟠 🟡 : pinyin et sens cachés · 🟢 🔵 : phrase à trou ou écoute d'abord</source>
        <translation>🟠 🟡: pinyin i znaczenie ukryte · 🟢 🔵: zdanie z luką lub najpierw słuchanie</translation>
    </message>
    <message>
        <source>Jeter</source>
        <translation>Wyrzuć</translation>
    </message>
    <message>
        <source>Ne plus revoir ce mot : je le connais, ou il n'est pas utile</source>
        <translation>Nie pokazuj więcej tego słowa: znam je albo nie jest przydatne</translation>
    </message>
    <message>
        <source>Je le connais</source>
        <translation>Znam je</translation>
    </message>
    <message>
        <source>Pas utile : sortir de la révision</source>
        <translation>Nieprzydatne: usuń z powtórek</translation>
    </message>
    <message>
        <source>Phrase coupée</source>
        <translation>Zdanie podzielone</translation>
    </message>
    <message>
        <source>Mot sorti de la révision</source>
        <translation>Słowo usunięte z powtórek</translation>
    </message>
    <message>
        <source>1 — raté : revient dans 10 minutes, une couleur en moins</source>
        <translation>1 — pudło: wraca za 10 minut, o jeden kolor niżej</translation>
    </message>
    <message>
        <source>2 — pas très à l'aise : revient demain, une couleur en moins</source>
        <translation>2 — niezbyt pewnie: wraca jutro, o jeden kolor niżej</translation>
    </message>
    <message>
        <source>Écoute, comprends, puis Espace pour voir la phrase</source>
        <translation>Posłuchaj, zrozum, potem Spacja, aby zobaczyć zdanie</translation>
    </message>
    <message>
        <source>Clique entre deux mots pour couper (✂︎ = conseillé) :</source>
        <translation>Kliknij między dwoma słowami, aby podzielić (✂︎ = zalecane):</translation>
    </message>
    <message>
        <source>Couper ici</source>
        <translation>Podziel tutaj</translation>
    </message>
    <message>
        <source>Couper la phrase</source>
        <translation>Podziel zdanie</translation>
    </message>
    <message>
        <source>Phrase trop longue : la couper en deux cartes plus faciles</source>
        <translation>Zdanie za długie: podziel je na dwie łatwiejsze karty</translation>
    </message>
    <message>
        <source>nouveau</source>
        <translation>nowe</translation>
    </message>
    <message>
        <source>fragile</source>
        <translation>słabe</translation>
    </message>
    <message>
        <source>en cours</source>
        <translation>w toku</translation>
    </message>
    <message>
        <source>ça vient</source>
        <translation>coraz lepiej</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>solidne</translation>
    </message>
    <message>
        <source>acquis</source>
        <translation>opanowane</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>demain</source>
        <translation>jutro</translation>
    </message>
    <message>
        <source>dans %d j</source>
        <translation>za %d dni</translation>
    </message>
    <message>
        <source>longue</source>
        <translation>długie</translation>
    </message>
    <message>
        <source>Wiktionnaire</source>
        <translation>Wikisłownik</translation>
    </message>
    <message>
        <source>Déjà gardé : la catégorie sera remplacée.</source>
        <translation>Już zachowany: kategoria zostanie zastąpiona.</translation>
    </message>
    <message>
        <source>catégorie (ex. sport, cuisine, travail)</source>
        <translation>kategoria (np. sport, kuchnia, praca)</translation>
    </message>
    <message>
        <source>Garder</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Gardé</source>
        <translation>Zachowano</translation>
    </message>
    <message>
        <source>Rien pour l'instant.</source>
        <translation>Na razie nic.</translation>
    </message>
    <message>
        <source>Autres traductions</source>
        <translation>Inne tłumaczenia</translation>
    </message>
    <message>
        <source>%@, par l'anglais</source>
        <translation>%@, przez angielski</translation>
    </message>
    <message>
        <source>Verre (translucide, clair ou sombre comme le bureau)</source>
        <translation>Szkło (półprzezroczyste, jasne lub ciemne jak pulpit)</translation>
    </message>
    <message>
        <source>Rouvre la phrase pour garder ce mot</source>
        <translation>Otwórz ponownie zdanie, aby zachować to słowo</translation>
    </message>
    <message>
        <source>Déjà gardé</source>
        <translation>Już zachowane</translation>
    </message>
    <message>
        <source>Gardé dans Mes mots</source>
        <translation>Zachowano w Moich słowach</translation>
    </message>
    <message>
        <source>Morceaux</source>
        <translation>Części</translation>
    </message>
    <message>
        <source>Plus petits morceaux</source>
        <translation>Mniejsze części</translation>
    </message>
    <message>
        <source>Garder ce morceau dans mes mots</source>
        <translation>Zachowaj tę część w moich słowach</translation>
    </message>
    <message>
        <source>Garder le texte avec cette traduction</source>
        <translation>Zachowaj tekst z tym tłumaczeniem</translation>
    </message>
    <message>
        <source>élément de mot</source>
        <translation>część słowa</translation>
    </message>
    <message>
        <source>Exemples :</source>
        <translation>Przykłady:</translation>
    </message>
    <message>
        <source>La phrase où tu as trouvé le mot : affichée, ou cachée jusqu'au clic</source>
        <translation>Zdanie, w którym pojawiło się słowo: widoczne albo ukryte do kliknięcia</translation>
    </message>
    <message>
        <source>Clic sur la carte : l'étape suivante (contexte, pinyin, sens…)</source>
        <translation>Klik na kartę: następny krok (kontekst, pinyin, znaczenie…)</translation>
    </message>
    <message>
        <source>Carte révisée en avance : 3, 4 et 5 gardent sa couleur (c'est le temps entre deux bonnes réponses qui la fait monter).</source>
        <translation>Karta powtórzona przed czasem: 3, 4 i 5 zachowują jej kolor (kolor rośnie dzięki czasowi między dwiema dobrymi odpowiedziami).</translation>
    </message>
    <message>
        <source>Sous chaque bouton : quand la carte reviendra.</source>
        <translation>Pod każdym przyciskiem: kiedy karta wróci.</translation>
    </message>
    <message>
        <source>Clic sur la carte = étape suivante</source>
        <translation>Klik na kartę = następny krok</translation>
    </message>
    <message>
        <source>%d cartes attendent les jours suivants (40 anciennes + 10 nouvelles par jour au plus).</source>
        <translation>Karty czekające na kolejne dni: %d (maksymalnie 40 starych + 10 nowych dziennie).</translation>
    </message>
    <message>
        <source>contexte caché : clic sur la carte</source>
        <translation>kontekst ukryty: kliknij kartę</translation>
    </message>
    <message>
        <source>Tri éclair</source>
        <translation>Szybkie sortowanie</translation>
    </message>
    <message>
        <source>%d triés · %d restants</source>
        <translation>posortowane: %d · pozostałe: %d</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Je connais</source>
        <translation>Znam</translation>
    </message>
    <message>
        <source>À apprendre</source>
        <translation>Do nauki</translation>
    </message>
    <message>
        <source>Pas utile</source>
        <translation>Nieprzydatne</translation>
    </message>
    <message>
        <source>« À apprendre » : le mot passe en tête des nouvelles cartes (10 par jour). « Je connais » : il ne revient que dans un an.</source>
        <translation>„Do nauki”: słowo trafia na początek nowych kart (10 dziennie). „Znam”: wróci dopiero za rok.</translation>
    </message>
    <message>
        <source>Tous les nouveaux mots sont triés.</source>
        <translation>Wszystkie nowe słowa są posortowane.</translation>
    </message>
    <message>
        <source>Revenir à Ruzera</source>
        <translation>Wróć do Powtórek</translation>
    </message>
    <message>
        <source>forme du dictionnaire</source>
        <translation>forma słownikowa</translation>
    </message>
    <message>
        <source>Si c'est de l'argent (£)</source>
        <translation>Jeśli to pieniądze (£)</translation>
    </message>
    <message>
        <source>Orlyn est prête.</source>
        <translation>Orlyn jest gotowy.</translation>
    </message>
    <message>
        <source>Survole un mot, n'importe où : la orlyn s'ouvre.</source>
        <translation>Najedź na dowolne słowo, gdziekolwiek: otworzy się dymek.</translation>
    </message>
    <message>
        <source>allume ou éteint Orlyn</source>
        <translation>włącza lub wyłącza Orlyn</translation>
    </message>
    <message>
        <source>Le reste se découvre en lisant. Orlyn te proposera le guide de temps en temps.</source>
        <translation>Resztę odkryjesz w trakcie czytania. Orlyn od czasu do czasu zaproponuje ci przewodnik.</translation>
    </message>
    <message>
        <source>Voir le guide</source>
        <translation>Zobacz przewodnik</translation>
    </message>
    <message>
        <source>Fermer la orlyn (sauf orlyn épinglée). Le clic ne touche pas ce qui est dessous.</source>
        <translation>Zamknij dymek (oprócz przypiętego). Kliknięcie nie wpływa na to, co jest pod spodem.</translation>
    </message>
    <message>
        <source>Clic droit</source>
        <translation>Prawy klik</translation>
    </message>
    <message>
        <source>Garder le mot (★) : clic droit sur la orlyn, ou tap à deux doigts sur le pavé</source>
        <translation>Zachowaj słowo (★): prawy klik na dymku lub stuknięcie dwoma palcami w gładzik</translation>
    </message>
    <message>
        <source>Phrase à trou</source>
        <translation>Zdanie z luką</translation>
    </message>
    <message>
        <source>Montrer la phrase où tu as trouvé le mot, avec un trou à la place du caractère</source>
        <translation>Pokaż zdanie, w którym pojawiło się słowo, z luką w miejscu znaku</translation>
    </message>
    <message>
        <source>Je note moi-même</source>
        <translation>Oceniam samodzielnie</translation>
    </message>
    <message>
        <source>Décoché : Orlyn note à ta place (juste = Bien, faux = À revoir) et tu passes au suivant d'une touche.</source>
        <translation>Odznaczone: Orlyn ocenia za ciebie (dobrze = Dobre, źle = Jeszcze raz), a ty przechodzisz dalej jednym klawiszem.</translation>
    </message>
    <message>
        <source>Je ne sais pas du tout</source>
        <translation>Zupełnie nie wiem</translation>
    </message>
    <message>
        <source>Pas grave, la voilà :</source>
        <translation>Nic nie szkodzi, oto odpowiedź:</translation>
    </message>
    <message>
        <source>Noté :</source>
        <translation>Ocena:</translation>
    </message>
    <message>
        <source>Voir %d de plus</source>
        <translation>Pokaż %d więcej</translation>
    </message>
    <message>
        <source>Ouvrir le tableau de mes mots…</source>
        <translation>Otwórz tabelę moich słów…</translation>
    </message>
    <message>
        <source>30 lignes à la fois, tri par colonne, fiche d'un mot en cliquant dessus.</source>
        <translation>30 wierszy naraz, sortowanie według kolumn, karta słowa po kliknięciu.</translation>
    </message>
    <message>
        <source>Les 10 derniers mots gardés</source>
        <translation>10 ostatnio zachowanych słów</translation>
    </message>
    <message>
        <source>Sans catégorie</source>
        <translation>Bez kategorii</translation>
    </message>
    <message>
        <source>Source inconnue</source>
        <translation>Nieznane źródło</translation>
    </message>
    <message>
        <source>Récents</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>Par #</source>
        <translation>Według #</translation>
    </message>
    <message>
        <source>Par source</source>
        <translation>Według źródła</translation>
    </message>
    <message>
        <source>Orlyn éteinte</source>
        <translation>Orlyn wyłączony</translation>
    </message>
    <message>
        <source>(⌥X allume ou éteint)</source>
        <translation>(⌥X włącza lub wyłącza)</translation>
    </message>
    <message>
        <source>Lire</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <source>Garder le mot affiché</source>
        <translation>Zachowaj wyświetlane słowo</translation>
    </message>
    <message>
        <source>Garder le texte surligné</source>
        <translation>Zachowaj zaznaczony tekst</translation>
    </message>
    <message>
        <source>Garder le texte surligné (avec une catégorie)</source>
        <translation>Zachowaj zaznaczony tekst (z kategorią)</translation>
    </message>
    <message>
        <source>Ruzera…</source>
        <translation>Powtórki…</translation>
    </message>
    <message>
        <source>à relire</source>
        <translation>do powtórki</translation>
    </message>
    <message>
        <source>Mes surlignés…</source>
        <translation>Moje zaznaczenia…</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Surlignés</source>
        <translation>Zaznaczenia</translation>
    </message>
    <message>
        <source>surlignés</source>
        <translation>zaznaczenia</translation>
    </message>
    <message>
        <source>Aucun surligné ici.</source>
        <translation>Brak zaznaczeń.</translation>
    </message>
    <message>
        <source>Garder ce surlignage</source>
        <translation>Zachowaj to zaznaczenie</translation>
    </message>
    <message>
        <source>Surligne d'abord un texte, puis ⌥D</source>
        <translation>Najpierw zaznacz tekst, potem ⌥D</translation>
    </message>
    <message>
        <source>Tes textes surlignés et gardés avec ⌥D (surligne un texte dans n'importe quelle app, puis ⌥D).</source>
        <translation>Twoje zaznaczone teksty zachowane przez ⌥D (zaznacz tekst w dowolnej aplikacji, potem ⌥D).</translation>
    </message>
    <message>
        <source>⌥D garde un texte surligné (Réglages → 📌 Surlignés).</source>
        <translation>⌥D zachowuje zaznaczony tekst (Ustawienia → 📌 Zaznaczenia).</translation>
    </message>
    <message>
        <source>Ouvrir dans Mes mots…</source>
        <translation>Otwórz w Moich słowach…</translation>
    </message>
    <message>
        <source>C'est la bonne traduction : la mettre en premier et garder le mot (c'est celle de Ruzera)</source>
        <translation>To dobre tłumaczenie: ustaw je jako pierwsze i zachowaj słowo (to ono trafi do Powtórek)</translation>
    </message>
    <message>
        <source>Traduction secondaire : la mettre en premier et garder le mot</source>
        <translation>Tłumaczenie drugorzędne: ustaw je jako pierwsze i zachowaj słowo</translation>
    </message>
    <message>
        <source>Pour avoir une clé Claude :
1. Crée un compte sur la console d'Anthropic.
2. Ajoute du crédit (Billing).
3. Crée une clé (API Keys → Create Key).
4. Copie la clé et colle-la ici.</source>
        <translation>Jak zdobyć klucz Claude:
1. Załóż konto w konsoli Anthropic.
2. Doładuj środki (Billing).
3. Utwórz klucz (API Keys → Create Key).
4. Skopiuj klucz i wklej go tutaj.</translation>
    </message>
    <message>
        <source>Ouvrir la console d'Anthropic</source>
        <translation>Otwórz konsolę Anthropic</translation>
    </message>
    <message>
        <source>Pour avoir une clé ChatGPT :
1. Crée un compte sur la plateforme d'OpenAI.
2. Ajoute du crédit (Billing).
3. Crée une clé (API keys → Create new secret key).
4. Copie la clé et colle-la ici.</source>
        <translation>Jak zdobyć klucz ChatGPT:
1. Załóż konto na platformie OpenAI.
2. Doładuj środki (Billing).
3. Utwórz klucz (API keys → Create new secret key).
4. Skopiuj klucz i wklej go tutaj.</translation>
    </message>
    <message>
        <source>Ouvrir la plateforme d'OpenAI</source>
        <translation>Otwórz platformę OpenAI</translation>
    </message>
    <message>
        <source>Pour avoir une clé DeepSeek :
1. Crée un compte sur la plateforme de DeepSeek.
2. Ajoute du crédit (Top up).
3. Crée une clé (API keys → Create new API key).
4. Copie la clé et colle-la ici.</source>
        <translation>Jak zdobyć klucz DeepSeek:
1. Załóż konto na platformie DeepSeek.
2. Doładuj środki (Top up).
3. Utwórz klucz (API keys → Create new API key).
4. Skopiuj klucz i wklej go tutaj.</translation>
    </message>
    <message>
        <source>Ouvrir la plateforme de DeepSeek</source>
        <translation>Otwórz platformę DeepSeek</translation>
    </message>
    <message>
        <source>Un fichier de données est illisible et n'a pas pu être mis de côté ; il ne sera pas modifié :</source>
        <translation>Plik danych jest nieczytelny i nie dało się go odłożyć; nie zostanie zmieniony:</translation>
    </message>
    <message>
        <source>Les mots gardés ne peuvent pas être enregistrés ; ils restent en mémoire et seront enregistrés dès que possible :</source>
        <translation>Nie można zapisać zachowanych słów; zostają w pamięci i zostaną zapisane, gdy tylko będzie to możliwe:</translation>
    </message>
    <message>
        <source>Le journal des mots ne peut pas être enregistré ; il reste en mémoire et sera enregistré dès que possible :</source>
        <translation>Nie można zapisać dziennika słów; zostaje w pamięci i zostanie zapisany, gdy tylko będzie to możliwe:</translation>
    </message>
    <message>
        <source>Non enregistré : gardé jusqu'à la fermeture seulement</source>
        <translation>Nie zapisano: zachowane tylko do zamknięcia programu</translation>
    </message>
    <message>
        <source>Définition non enregistrée : gardée jusqu'à la fermeture seulement</source>
        <translation>Definicja niezapisana: zachowana tylko do zamknięcia programu</translation>
    </message>
    <message>
        <source>Les réglages ne peuvent pas être enregistrés ; ils restent en mémoire et seront enregistrés dès que possible :</source>
        <translation>Nie można zapisać ustawień; zostają w pamięci i zostaną zapisane, gdy tylko będzie to możliwe:</translation>
    </message>
    <message>
        <source>IA Orlyn</source>
        <translation>Orlyn AI</translation>
    </message>
    <message>
        <source>Modèle local, hors ligne</source>
        <translation>Model lokalny, offline</translation>
    </message>
    <message>
        <source>Le modèle local n'est pas disponible sur cet ordinateur : choisis Claude ou DeepSeek dans Réglages → IA.</source>
        <translation>Model lokalny nie jest dostępny na tym komputerze: wybierz Claude lub DeepSeek w Ustawienia → AI.</translation>
    </message>
    <message>
        <source>Seulement avec Alt maintenue (le clic du milieu reste libre pour les liens)</source>
        <translation>Tylko z przytrzymanym Alt (środkowy klik zostaje wolny dla linków)</translation>
    </message>
    <message>
        <source>Sous Linux, le clic du milieu colle la sélection et ouvre les liens dans un nouvel onglet : par défaut, le bouton n'agit donc qu'avec Alt maintenue.</source>
        <translation>W Linuksie środkowy klik wkleja zaznaczenie i otwiera linki w nowej karcie: dlatego domyślnie przycisk działa tylko z przytrzymanym Alt.</translation>
    </message>
    <message>
        <source>%d mot(s) retiré(s)</source>
        <translation>Usunięte słowa: %d</translation>
    </message>
    <message>
        <source>La révision par cartes arrive bientôt.</source>
        <translation>Powtórka z kartami już wkrótce.</translation>
    </message>
    <message>
        <source>Trier les nouveaux mots : 1 je connais · 2 à apprendre · 3 pas utile</source>
        <translation>Posortuj nowe słowa: 1 znam · 2 do nauki · 3 nieprzydatne</translation>
    </message>
    <message>
        <source>Passage supprimé</source>
        <translation>Fragment usunięty</translation>
    </message>
    <message>
        <source>Dernière fois</source>
        <translation>Ostatni raz</translation>
    </message>
    <message>
        <source>Export impossible :</source>
        <translation>Eksport nieudany:</translation>
    </message>
    <message>
        <source>Sons : espeak-ng (GPL)</source>
        <translation>Dźwięki: espeak-ng (GPL)</translation>
    </message>
    <message>
        <source>3 exemples s'affichent, puis « + d'exemples ». Les traductions absentes du corpus sont faites par le serveur de traduction local.</source>
        <translation>Pokazują się 3 przykłady, potem „+ więcej przykładów”. Tłumaczenia, których brak w korpusie, robi lokalny serwer tłumaczeń.</translation>
    </message>
    <message>
        <source>Afficher Orlyn dans la barre des tâches</source>
        <translation>Pokazuj Orlyn na pasku zadań</translation>
    </message>
    <message>
        <source>Aider Orlyn à s'améliorer ?</source>
        <translation>Pomóc ulepszać Orlyn?</translation>
    </message>
    <message>
        <source>Alt maintenue 0,6 s, orlyn ouverte : garder le mot (★)</source>
        <translation>Alt przytrzymany 0,6 s przy otwartym dymku: zachowaj słowo (★)</translation>
    </message>
    <message>
        <source>Automatique (celle du système)</source>
        <translation>Automatycznie (systemowa)</translation>
    </message>
    <message>
        <source>Automatique (icône du programme)</source>
        <translation>Automatycznie (ikona programu)</translation>
    </message>
    <message>
        <source>Automatique (langue du système)</source>
        <translation>Automatycznie (język systemu)</translation>
    </message>
    <message>
        <source>Dictionnaires du bureau (français, anglais)</source>
        <translation>Słowniki pulpitu (francuski, angielski)</translation>
    </message>
    <message>
        <source>Définitions : installe un dictionnaire dictd de cette langue (paquets dict-freedict-…) ; Orlyn le trouve tout seul. Traductions : installe la langue sur le serveur de traduction local.</source>
        <translation>Definicje: zainstaluj słownik dictd tego języka (pakiety dict-freedict-…); Orlyn sam go znajdzie. Tłumaczenia: zainstaluj język na lokalnym serwerze tłumaczeń.</translation>
    </message>
    <message>
        <source>Fermer la orlyn : Alt seul, un appui bref</source>
        <translation>Zamknij dymek: sam Alt, krótkie naciśnięcie</translation>
    </message>
    <message>
        <source>Garder le mot (★) : Alt et Super ensemble, sans autre touche</source>
        <translation>Zachowaj słowo (★): Alt i Super razem, bez innego klawisza</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Anglais : installe dict-wn ou dict-gcide, Orlyn le trouve tout seul. Français : Debian n'a pas de dictionnaire dictd du français seul ; installe dict-freedict-fra-eng et choisis-le dans la page Français.</source>
        <translation>Angielski: zainstaluj dict-wn lub dict-gcide, Orlyn sam go znajdzie. Francuski: Debian nie ma słownika dictd samego francuskiego; zainstaluj dict-freedict-fra-eng i wybierz go na stronie Francuski.</translation>
    </message>
    <message>
        <source>La mise à jour montre le dossier de la nouvelle version : lance son installateur, puis relance Orlyn.</source>
        <translation>Aktualizacja pokazuje folder nowej wersji: uruchom jej instalator, a potem uruchom ponownie Orlyn.</translation>
    </message>
    <message>
        <source>La orlyn apparaît avec le sens, la prononciation et des exemples. L'icône Orlyn de la zone de notification : un clic = les Réglages ; ⌥X allume ou éteint Orlyn.</source>
        <translation>Dymek pokazuje znaczenie, wymowę i przykłady. Ikona Orlyn w obszarze powiadomień: kliknięcie = Ustawienia; ⌥X włącza lub wyłącza Orlyn.</translation>
    </message>
    <message>
        <source>Le bureau le demande une seule fois : allume l'accessibilité (Paramètres → Accessibilité, ou la commande gsettings set org.gnome.desktop.interface toolkit-accessibility true).</source>
        <translation>Pulpit pyta tylko raz: włącz dostępność (Ustawienia → Dostępność albo polecenie gsettings set org.gnome.desktop.interface toolkit-accessibility true).</translation>
    </message>
    <message>
        <source>Lecture de l'écran : impossible dans cette session (zones d'écran, sous-titres) : elle demande une session X11.</source>
        <translation>Odczyt ekranu: niemożliwy w tej sesji (obszary ekranu, napisy): wymaga sesji X11.</translation>
    </message>
    <message>
        <source>Les fenêtres et la zone de notification changent tout de suite ; le menu des applications garde l'icône installée.</source>
        <translation>Okna i obszar powiadomień zmieniają się od razu; menu aplikacji zachowuje zainstalowaną ikonę.</translation>
    </message>
    <message>
        <source>Maj</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Non merci</source>
        <translation>Nie, dziękuję</translation>
    </message>
    <message>
        <source>Oui, j'aide</source>
        <translation>Tak, pomagam</translation>
    </message>
    <message>
        <source>Ouvrir Orlyn automatiquement à l'ouverture de session</source>
        <translation>Uruchamiaj Orlyn automatycznie po zalogowaniu</translation>
    </message>
    <message>
        <source>Pense à installer le thaï sur le serveur de traduction local.</source>
        <translation>Pamiętaj, aby zainstalować tajski na lokalnym serwerze tłumaczeń.</translation>
    </message>
    <message>
        <source>Pour mettre à jour : installe le nouveau paquet, ou dépose la nouvelle version dans le dossier ~/Applications/Orlyn. Le numéro ci-dessus doit augmenter.</source>
        <translation>Aby zaktualizować: zainstaluj nowy pakiet albo umieść nową wersję w folderze ~/Applications/Orlyn. Numer powyżej powinien wzrosnąć.</translation>
    </message>
    <message>
        <source>Pour traduire les phrases et les définitions des autres langues : le serveur de traduction local, à l'adresse choisie dans les réglages.</source>
        <translation>Do tłumaczenia zdań i definicji innych języków: lokalny serwer tłumaczeń pod adresem wybranym w ustawieniach.</translation>
    </message>
    <message>
        <source>Quand Orlyn est quittée, ⌥X ne marche plus (l'app n'est plus là pour l'entendre). Pour la rouvrir d'un raccourci : dans les réglages du clavier de ton bureau, lie la commande « orlyn » à une touche.</source>
        <translation>Gdy Orlyn jest zamknięty, ⌥X nie działa (programu nie ma, by go usłyszeć). Aby otwierać go skrótem: w ustawieniach klawiatury pulpitu przypisz polecenie „orlyn” do klawisza.</translation>
    </message>
    <message>
        <source>Ton message</source>
        <translation>Twoja wiadomość</translation>
    </message>
    <message>
        <source>Traductions hors ligne avec le serveur de traduction local (LibreTranslate). Ajoute ses langues une fois ; la vérification ci-dessous dit ce qu'il sait faire.</source>
        <translation>Tłumaczenia offline z lokalnym serwerem tłumaczeń (LibreTranslate). Dodaj jego języki raz; sprawdzenie poniżej pokazuje, co potrafi.</translation>
    </message>
    <message>
        <source>Tu peux changer d'avis dans Réglages → Compte.</source>
        <translation>Możesz zmienić zdanie w Ustawienia → Konto.</translation>
    </message>
    <message>
        <source>Une fois par semaine, Orlyn envoie des chiffres anonymes : version, langues, outils utilisés, lectures d'écran ratées. Jamais un mot ni une phrase que tu lis.</source>
        <translation>Raz w tygodniu Orlyn wysyła anonimowe liczby: wersję, języki, używane narzędzia, nieudane odczyty ekranu. Nigdy słowa ani zdania, które czytasz.</translation>
    </message>
    <message>
        <source>Une question, une idée ? Écris-nous : on répond en moins de 24 heures.</source>
        <translation>Pytanie, pomysł? Napisz do nas: odpowiadamy w ciągu 24 godzin.</translation>
    </message>
    <message>
        <source>Voix plus naturelle : installe une voix de speech-dispatcher pour le chinois (par exemple RHVoice ou espeak-ng avec mbrola). Orlyn la prend toute seule.</source>
        <translation>Bardziej naturalny głos: zainstaluj głos speech-dispatcher dla chińskiego (na przykład RHVoice albo espeak-ng z mbrola). Orlyn sam go użyje.</translation>
    </message>
    <message>
        <source>Zoom de l'écran : garder la orlyn à sa taille normale</source>
        <translation>Powiększenie ekranu: zachowaj normalny rozmiar dymka</translation>
    </message>
    <message>
        <source>corriger les bugs plus vite</source>
        <translation>szybciej poprawiać błędy</translation>
    </message>
    <message>
        <source>dans la zone de notification : un clic = les Réglages, clic droit = le menu.</source>
        <translation>w obszarze powiadomień: kliknięcie = Ustawienia, prawy przycisk = menu.</translation>
    </message>
    <message>
        <source>mieux trier ton vocabulaire et mieux compter tes mots</source>
        <translation>lepiej porządkować twoje słownictwo i liczyć twoje słowa</translation>
    </message>
    <message>
        <source>rendre la lecture d'écran (OCR) plus juste</source>
        <translation>uczynić odczyt ekranu (OCR) dokładniejszym</translation>
    </message>
    <message>
        <source>Taux du %@</source>
        <translation>Kursy z dnia %@</translation>
    </message>
    <message>
        <source>Agrandir la carte</source>
        <translation>Przybliż mapę</translation>
    </message>
    <message>
        <source>Réduire la carte</source>
        <translation>Oddal mapę</translation>
    </message>
    <message>
        <source>Aucun mot à exporter dans ces langues.</source>
        <translation>Brak słów do eksportu w tych językach.</translation>
    </message>
    <message>
        <source>Fichiers écrits :</source>
        <translation>Zapisane pliki:</translation>
    </message>
    <message>
        <source>Non :</source>
        <translation>Nie:</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Voir les %d nouveaux mots</source>
        <translation>Pokaż nowe słowa: %d</translation>
    </message>
    <message>
        <source>Il faut 4 mots gardés (☆) de la même langue et de la même longueur pour s'entraîner au sens : il en manque encore %d.</source>
        <translation>Do ćwiczenia znaczeń potrzeba 4 zapisanych słów (☆) w tym samym języku i tej samej długości: brakuje jeszcze %d.</translation>
    </message>
    <message>
        <source>Tes mots gardés n'ont pas encore de sens à demander : garde-les avec leur traduction, ou choisis « Tous mes mots ».</source>
        <translation>Zapisane słowa nie mają jeszcze znaczeń do pytań: zapisuj je z tłumaczeniem albo wybierz „Wszystkie moje słowa”.</translation>
    </message>
    <message>
        <source>Configuration à distance (version minimale, fonctions en pause, message)</source>
        <translation>Zdalna konfiguracja (minimalna wersja, wstrzymane funkcje, komunikat)</translation>
    </message>
    <message>
        <source>Hors ligne (serveur de traduction local)</source>
        <translation>Offline (lokalny serwer tłumaczeń)</translation>
    </message>
    <message>
        <source>Le serveur de traduction local ne traduit pas vers toutes ces langues.</source>
        <translation>Lokalny serwer tłumaczeń nie tłumaczy na wszystkie te języki.</translation>
    </message>
    <message>
        <source>Exemples : WordNet (Princeton)</source>
        <translation>Przykłady: WordNet (Princeton)</translation>
    </message>
    <message>
        <source>Recherche du lieu…</source>
        <translation>Szukanie miejsca…</translation>
    </message>
    <message>
        <source>Dictionnaire chinois introuvable ou illisible : la lecture du chinois est désactivée.</source>
        <translation>Nie znaleziono słownika chińskiego lub jest nieczytelny: czytanie chińskiego jest wyłączone.</translation>
    </message>
    <message>
        <source>Formes</source>
        <translation>Formy</translation>
    </message>
    <message>
        <source>Présent parfait</source>
        <translation>Present perfect</translation>
    </message>
    <message>
        <source>infinitif : %@</source>
        <translation>bezokolicznik: %@</translation>
    </message>
    <message>
        <source>prétérit : %@</source>
        <translation>czas przeszły: %@</translation>
    </message>
    <message>
        <source>participe passé : %@</source>
        <translation>imiesłów przeszły: %@</translation>
    </message>
    <message>
        <source>forme en -ing : %@</source>
        <translation>forma -ing: %@</translation>
    </message>
    <message>
        <source>3e personne : %@</source>
        <translation>3. osoba: %@</translation>
    </message>
    <message>
        <source>%d mot à relire aujourd'hui — menu Orlyn → Mes mots → Ruzera</source>
        <translation>Słowa do powtórki na dziś: %d — menu Orlyn → Moje słowa → Powtórki</translation>
    </message>
    <message>
        <source>COD</source>
        <translation>dopełnienie bliższe</translation>
    </message>
    <message>
        <source>COI</source>
        <translation>dopełnienie dalsze</translation>
    </message>
    <message>
        <source>adverbial</source>
        <translation>przysłówkowy</translation>
    </message>
    <message>
        <source>complément</source>
        <translation>dopełnienie</translation>
    </message>
    <message>
        <source>contracté</source>
        <translation>ściągnięty</translation>
    </message>
    <message>
        <source>coordination</source>
        <translation>współrzędny</translation>
    </message>
    <message>
        <source>défini</source>
        <translation>określony</translation>
    </message>
    <message>
        <source>démonstratif</source>
        <translation>wskazujący</translation>
    </message>
    <message>
        <source>féminin pluriel</source>
        <translation>żeński, l. mn.</translation>
    </message>
    <message>
        <source>féminin</source>
        <translation>żeński</translation>
    </message>
    <message>
        <source>indéfini pluriel</source>
        <translation>nieokreślony, l. mn.</translation>
    </message>
    <message>
        <source>indéfini</source>
        <translation>nieokreślony</translation>
    </message>
    <message>
        <source>interrogatif</source>
        <translation>pytający</translation>
    </message>
    <message>
        <source>masculin pluriel</source>
        <translation>męski, l. mn.</translation>
    </message>
    <message>
        <source>masculin</source>
        <translation>męski</translation>
    </message>
    <message>
        <source>négation</source>
        <translation>przeczenie</translation>
    </message>
    <message>
        <source>personnel sujet</source>
        <translation>podmiot</translation>
    </message>
    <message>
        <source>personnel</source>
        <translation>osobowy</translation>
    </message>
    <message>
        <source>pluriel</source>
        <translation>liczba mnoga</translation>
    </message>
    <message>
        <source>possessif</source>
        <translation>dzierżawczy</translation>
    </message>
    <message>
        <source>relatif</source>
        <translation>względny</translation>
    </message>
    <message>
        <source>réfléchi</source>
        <translation>zwrotny</translation>
    </message>
    <message>
        <source>salutation / politesse</source>
        <translation>powitanie / grzeczność</translation>
    </message>
    <message>
        <source>subordination</source>
        <translation>podrzędny</translation>
    </message>
    <message>
        <source>tonique</source>
        <translation>akcentowany</translation>
    </message>
    <message>
        <source>masculin ou féminin</source>
        <translation>męski lub żeński</translation>
    </message>
    <message>
        <source>présent 3e p.</source>
        <translation>3. osoba</translation>
    </message>
    <message>
        <source>polonais</source>
        <translation>polski</translation>
    </message>
    <message>
        <source>mots-vus</source>
        <translation>widziane-słowa</translation>
    </message>
    <message>
        <source>n'est pas gardé : aucun dictionnaire ne le connaît (ni sens, ni traduction, ni lecture)</source>
        <translation>nie zostało zapisane: żaden słownik go nie zna (brak znaczenia, tłumaczenia i wymowy)</translation>
    </message>
    <message>
        <source>%d mot t'attend aujourd'hui</source>
        <translation>Słowa czekające dziś na ciebie: %d</translation>
    </message>
</context>
</TS>
