<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="fr_FR">
<context>
    <name>EditMenu</name>
    <message>
        <source>Annuler</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>Orlyn</name>
    <message>
        <source>Le démarrage automatique n'a pas pu être changé : le dossier ~/.config/autostart n'est pas modifiable.</source>
        <translation>Не удалось изменить автозапуск: папка ~/.config/autostart недоступна для записи.</translation>
    </message>
    <message>
        <source>La clé n'a pas pu être enregistrée : l'ancienne est gardée.</source>
        <translation>Не удалось сохранить ключ: прежний ключ сохранён.</translation>
    </message>
    <message>
        <source>Ce qui est envoyé à l'IA : le mot et sa phrase quand tu ouvres un onglet (C'est quoi ?, Grammaire…) ; la phrase ou le paragraphe que tu analyses dans le panneau de phrase et les cartes de révision ; tes mots gardés, pour les classer par thèmes de vocabulaire, peu après que tu les gardes. Tes clés restent dans le trousseau du bureau.</source>
        <translation>Что отправляется ИИ: слово и его предложение, когда вы открываете вкладку («Что это?», «Грамматика»…); предложение или абзац, который вы разбираете в панели предложения и в карточках повторения; ваши сохранённые слова — чтобы распределить их по темам словаря, вскоре после сохранения. Ваши ключи остаются в связке ключей рабочего стола.</translation>
    </message>
    <message>
        <source>Gratuit, hors ligne, rien ne quitte ton ordinateur : un serveur de modèles sur cet ordinateur qui parle l'interface d'OpenAI, à l'adresse 127.0.0.1:11434.</source>
        <translation>Бесплатно, офлайн, ничего не покидает ваш компьютер: сервер моделей на этом компьютере с интерфейсом OpenAI по адресу 127.0.0.1:11434.</translation>
    </message>
    <message>
        <source>Aucun serveur de modèles ne répond à l'adresse 127.0.0.1:11434.</source>
        <translation>По адресу 127.0.0.1:11434 не отвечает ни один сервер моделей.</translation>
    </message>
    <message>
        <source>Crée une clé sur le site du service (un peu de crédit suffit), puis colle-la ici.</source>
        <translation>Создайте ключ на сайте сервиса (достаточно небольшого баланса), затем вставьте его сюда.</translation>
    </message>
    <message>
        <source>Ouvrir la page des clés</source>
        <translation>Открыть страницу ключей</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>dans 1 an</source>
        <translation>через 1 год</translation>
    </message>
    <message>
        <source>puis une fois par an (acquis)</source>
        <translation>затем раз в год (выучено)</translation>
    </message>
    <message>
        <source>jours</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>Prochaine révision : %@</source>
        <translation>Следующее повторение: %@</translation>
    </message>
    <message>
        <source>Une fois par an pour vérifier · prochaine : %@</source>
        <translation>Раз в год для проверки · следующее: %@</translation>
    </message>
    <message>
        <source>Niveau %d sur %d</source>
        <translation>Уровень %d из %d</translation>
    </message>
    <message>
        <source>Nouveau : pas encore relu</source>
        <translation>Новое: ещё не повторялось</translation>
    </message>
    <message>
        <source>à relire maintenant</source>
        <translation>повторить сейчас</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Tu as déjà envoyé beaucoup de messages aujourd'hui : réessaie demain.</source>
        <translation>Сегодня от тебя уже было много сообщений: попробуй завтра.</translation>
    </message>
    <message>
        <source>Pas envoyé : vérifie ta connexion à Internet.</source>
        <translation>Не отправлено: проверь подключение к интернету.</translation>
    </message>
    <message>
        <source>Envoyé, merci ! On lit tout.</source>
        <translation>Отправлено, спасибо! Мы читаем всё.</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Envoi…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>Préparer un e-mail à la place</source>
        <translation>Подготовить письмо вместо этого</translation>
    </message>
    <message>
        <source>Peut contenir du texte lu à l'écran.</source>
        <translation>Может содержать текст, прочитанный с экрана.</translation>
    </message>
    <message>
        <source>Jusqu'à 3 images. Tu peux aussi les glisser ici.</source>
        <translation>До 3 изображений. Их можно также перетащить сюда.</translation>
    </message>
    <message>
        <source>Choisir une image…</source>
        <translation>Выбрать изображение…</translation>
    </message>
    <message>
        <source>Capturer une zone</source>
        <translation>Снимок области</translation>
    </message>
    <message>
        <source>Envoyer une idée ou un problème…</source>
        <translation>Отправить идею или проблему…</translation>
    </message>
    <message>
        <source>Dis-nous ce qui ne marche pas ou ce qui pourrait être mieux. Une phrase suffit ; une capture aide beaucoup.</source>
        <translation>Расскажи, что не работает или что можно улучшить. Хватит одной фразы; снимок экрана очень помогает.</translation>
    </message>
    <message>
        <source>Une idée, un problème ?</source>
        <translation>Есть идея или проблема?</translation>
    </message>
    <message>
        <source>Pour cette démo, il faut des mots chinois gardés (☆).</source>
        <translation>Для этой демонстрации нужны сохранённые китайские слова (☆).</translation>
    </message>
    <message>
        <source>Aucun de tes mots chinois gardés ne peut encore être demandé dans cette démo.</source>
        <translation>Ни по одному из сохранённых китайских слов пока нельзя задать вопрос в этой демонстрации.</translation>
    </message>
    <message>
        <source>Quel mot entends-tu ?</source>
        <translation>Какое слово ты слышишь?</translation>
    </message>
    <message>
        <source>Démo · mots</source>
        <translation>Демо · слова</translation>
    </message>
    <message>
        <source>Dictionnaire intégré : Wiktionnaire (polonais → anglais), hors ligne. Les lettres ą ć ę ł ń ó ś ź ż disent tout de suite que c'est du polonais.</source>
        <translation>Встроенный словарь: Викисловарь (польский → английский), офлайн. Буквы ą ć ę ł ń ó ś ź ż сразу показывают, что это польский.</translation>
    </message>
    <message>
        <source>Polonais</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>La phrase envoyée à l'IA. Si elle est coupée ou fausse, l'explication peut l'être aussi.</source>
        <translation>Фраза, отправленная ИИ. Если она обрезана или неверна, объяснение тоже может быть неверным.</translation>
    </message>
    <message>
        <source>Phrase lue :</source>
        <translation>Прочитанная фраза:</translation>
    </message>
    <message>
        <source>Passage déjà gardé avec ⌥D. Clic : Mes surlignés.</source>
        <translation>Фрагмент уже сохранён через ⌥D. Клик: Мои выделения.</translation>
    </message>
    <message>
        <source>%@ est surchargé en ce moment. Réessaie dans une minute, ou choisis une autre IA dans Réglages → IA.</source>
        <translation>%@ сейчас перегружен. Попробуй через минуту или выбери другой ИИ в Настройках → ИИ.</translation>
    </message>
    <message>
        <source>DeepSeek : ta clé · la moins chère (marche aussi en Chine)</source>
        <translation>DeepSeek: твой ключ · самый дешёвый (работает и в Китае)</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI) : ta clé · plus chère</source>
        <translation>ChatGPT (OpenAI): твой ключ · дороже</translation>
    </message>
    <message>
        <source>Claude (Anthropic) : ta clé · la plus précise, plus chère</source>
        <translation>Claude (Anthropic): твой ключ · самый точный, дороже</translation>
    </message>
    <message>
        <source>Deux doigts sur la orlyn : vers la droite = ★, vers la gauche = retirer le ★, vers le haut = fermer (orlyn tout en bas)</source>
        <translation>Два пальца на пузыре: вправо = ★, влево = убрать ★, вверх = закрыть (пузырь в самом низу)</translation>
    </message>
    <message>
        <source>Pas encore gardé</source>
        <translation>Ещё не сохранено</translation>
    </message>
    <message>
        <source>Garder ce caractère dans Mes mots</source>
        <translation>Сохранить этот иероглиф в «Мои слова»</translation>
    </message>
    <message>
        <source>auj.</source>
        <translation>сег.</translation>
    </message>
    <message>
        <source>%d nouveaux · ☆ %d</source>
        <translation>новых: %d · ☆ %d</translation>
    </message>
    <message>
        <source>objectif ☆</source>
        <translation>цель ☆</translation>
    </message>
    <message>
        <source>☆ gardés</source>
        <translation>☆ сохранено</translation>
    </message>
    <message>
        <source>mots nouveaux</source>
        <translation>новые слова</translation>
    </message>
    <message>
        <source>Ruzera quand même</source>
        <translation>Всё равно повторить</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Tes mots ☆ reviennent au bon moment, dans leur phrase, pour rester en mémoire.</source>
        <translation>Твои слова ☆ возвращаются в нужный момент, в своей фразе, чтобы остаться в памяти.</translation>
    </message>
    <message>
        <source>Rien à relire aujourd'hui 🎉</source>
        <translation>Сегодня повторять нечего 🎉</translation>
    </message>
    <message>
        <source>%d mots t'attendent aujourd'hui</source>
        <translation>Сегодня тебя ждут слова: %d</translation>
    </message>
    <message>
        <source>objectif du jour atteint !</source>
        <translation>цель дня достигнута!</translation>
    </message>
    <message>
        <source>objectif du jour</source>
        <translation>цель дня</translation>
    </message>
    <message>
        <source>Ordre des mots, natures, prépositions, temps : les bases de chaque langue, hors ligne.</source>
        <translation>Порядок слов, части речи, предлоги, времена: основы каждого языка, офлайн.</translation>
    </message>
    <message>
        <source>Ma définition :</source>
        <translation>Моё определение:</translation>
    </message>
    <message>
        <source>ta définition, en quelques mots</source>
        <translation>твоё определение в двух словах</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Ajouter ma définition</source>
        <translation>Добавить своё определение</translation>
    </message>
    <message>
        <source>Ma définition gardée</source>
        <translation>Моё определение сохранено</translation>
    </message>
    <message>
        <source>Autorise Orlyn à lire l'écran.</source>
        <translation>Разреши Orlyn читать экран.</translation>
    </message>
    <message>
        <source>Autoriser…</source>
        <translation>Разрешить…</translation>
    </message>
    <message>
        <source>La carte reste jusqu'à l'autorisation.</source>
        <translation>Карточка останется, пока нет разрешения.</translation>
    </message>
    <message>
        <source>Survole un mot, n'importe où : la orlyn s'ouvre. Essaie ici :</source>
        <translation>Наведи курсор на любое слово где угодно: откроется пузырь. Попробуй здесь:</translation>
    </message>
    <message>
        <source>Envie d'en voir plus ? Le guide : clic droit sur l'icône Orlyn → Aide → Guide et astuces</source>
        <translation>Хочешь узнать больше? Руководство: правый клик по значку Orlyn → Справка → Руководство и советы</translation>
    </message>
    <message>
        <source>activée (clic : Réglages · clic droit : menu · ⌥X : éteindre)</source>
        <translation>включён (клик: Настройки · правый клик: меню · ⌥X: выключить)</translation>
    </message>
    <message>
        <source>désactivée (clic : Réglages · clic droit : menu · ⌥X : allumer)</source>
        <translation>выключен (клик: Настройки · правый клик: меню · ⌥X: включить)</translation>
    </message>
    <message>
        <source>Autorise Orlyn à lire l'écran (clic → Autoriser)</source>
        <translation>Разреши Orlyn читать экран (клик → Разрешить)</translation>
    </message>
    <message>
        <source>Sans elle, Orlyn ne peut pas lire le texte sous la souris : rien ne s'ouvre au survol.</source>
        <translation>Без этого разрешения Orlyn не может читать текст под курсором: при наведении ничего не открывается.</translation>
    </message>
    <message>
        <source>Le français</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>L'anglais</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Réglages → Langues</source>
        <translation>Настройки → Языки</translation>
    </message>
    <message>
        <source>Guide et astuces : clic droit sur l'icône Orlyn → Aide</source>
        <translation>Руководство и советы: правый клик по значку Orlyn → Справка</translation>
    </message>
    <message>
        <source>Nous écrire…</source>
        <translation>Написать нам…</translation>
    </message>
    <message>
        <source>Nous écrire</source>
        <translation>Написать нам</translation>
    </message>
    <message>
        <source>👆👆👆</source>
        <translation>👆👆👆</translation>
    </message>
    <message>
        <source>Tap à trois doigts sur le pavé, n'importe où : garder le mot (★) et fermer la orlyn</source>
        <translation>Касание тремя пальцами в любом месте трекпада: сохранить слово (★) и закрыть пузырь</translation>
    </message>
    <message>
        <source>%d jours d'affilée</source>
        <translation>Дней подряд: %d</translation>
    </message>
    <message>
        <source>Unités et monnaies</source>
        <translation>Единицы и валюты</translation>
    </message>
    <message>
        <source>Orlyn note à ma place</source>
        <translation>Orlyn оценивает за меня</translation>
    </message>
    <message>
        <source>%d mots aujourd'hui</source>
        <translation>Сегодня слов: %d</translation>
    </message>
    <message>
        <source>Décomposition de chaque caractère — clic : tout voir (onglet Origine)</source>
        <translation>Разбор каждого иероглифа — клик: показать всё (вкладка «Происхождение»)</translation>
    </message>
    <message>
        <source>Garder le mot affiché (☆)</source>
        <translation>Сохранить показанное слово (☆)</translation>
    </message>
    <message>
        <source>Survole d'abord un mot</source>
        <translation>Сначала наведи курсор на слово</translation>
    </message>
    <message>
        <source>Ouvrir dans Plans</source>
        <translation>Открыть в Картах</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Конвертация</translation>
    </message>
    <message>
        <source>Il faut les taux du jour : connecte-toi à Internet une fois, puis reviens.</source>
        <translation>Нужен сегодняшний курс: один раз подключись к интернету и возвращайся.</translation>
    </message>
    <message>
        <source>Quel caractère entends-tu ?</source>
        <translation>Какой иероглиф ты слышишь?</translation>
    </message>
    <message>
        <source>Combien ça fait ?</source>
        <translation>Сколько это?</translation>
    </message>
    <message>
        <source>Réécouter</source>
        <translation>Послушать ещё раз</translation>
    </message>
    <message>
        <source>Aussi :</source>
        <translation>Ещё:</translation>
    </message>
    <message>
        <source>dans ta monnaie</source>
        <translation>в твоей валюте</translation>
    </message>
    <message>
        <source>en %@</source>
        <translation>в %@</translation>
    </message>
    <message>
        <source>Chercher un mot, une phrase, une traduction</source>
        <translation>Искать слово, фразу, перевод</translation>
    </message>
    <message>
        <source>Clique sur le titre d'une colonne pour ranger.</source>
        <translation>Нажми на заголовок столбца, чтобы отсортировать.</translation>
    </message>
    <message>
        <source>La phrase d'où il vient</source>
        <translation>Фраза, из которой оно взято</translation>
    </message>
    <message>
        <source>À revoir</source>
        <translation>Снова</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>Трудно</translation>
    </message>
    <message>
        <source>Bien</source>
        <translation>Хорошо</translation>
    </message>
    <message>
        <source>Facile</source>
        <translation>Легко</translation>
    </message>
    <message>
        <source>%d min</source>
        <translation>%d мин</translation>
    </message>
    <message>
        <source>%d j</source>
        <translation>%d дн.</translation>
    </message>
    <message>
        <source>Répétition espacée</source>
        <translation>Интервальное повторение</translation>
    </message>
    <message>
        <source>Souvent gardés</source>
        <translation>Часто сохраняемые</translation>
    </message>
    <message>
        <source>Les plus fragiles</source>
        <translation>Самые непрочные</translation>
    </message>
    <message>
        <source>Répétition espacée : les mots à revoir aujourd'hui d'abord. Souvent gardés : ceux que tu croises souvent mais oublies.</source>
        <translation>Интервальное повторение: сначала слова, которые нужно повторить сегодня. Часто сохраняемые: те, что ты часто встречаешь, но забываешь.</translation>
    </message>
    <message>
        <source>Son du mot</source>
        <translation>Звук слова</translation>
    </message>
    <message>
        <source>Je m'en souvenais :</source>
        <translation>Насколько легко вспомнилось:</translation>
    </message>
    <message>
        <source>%d mots</source>
        <translation>Слов: %d</translation>
    </message>
    <message>
        <source>Bravo !</source>
        <translation>Молодец!</translation>
    </message>
    <message>
        <source>Cartes</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>Date trouvée</source>
        <translation>Дата находки</translation>
    </message>
    <message>
        <source>Encore une série</source>
        <translation>Ещё одна серия</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>La bonne réponse :</source>
        <translation>Правильный ответ:</translation>
    </message>
    <message>
        <source>Le sens</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Le son</source>
        <translation>Звучание</translation>
    </message>
    <message>
        <source>Les mots ratés reviennent dans 10 min dans Ruzera.</source>
        <translation>Слова с ошибками вернутся в Повторение через 10 мин.</translation>
    </message>
    <message>
        <source>Les plus vus</source>
        <translation>Чаще всего встречались</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Où</source>
        <translation>Где</translation>
    </message>
    <message>
        <source>Où je l'ai vu</source>
        <translation>Где встретилось</translation>
    </message>
    <message>
        <source>Parfait !</source>
        <translation>Идеально!</translation>
    </message>
    <message>
        <source>Presque !</source>
        <translation>Почти!</translation>
    </message>
    <message>
        <source>Prononciation</source>
        <translation>Произношение</translation>
    </message>
    <message>
        <source>Quel mot veut dire…</source>
        <translation>Какое слово означает…</translation>
    </message>
    <message>
        <source>Ranger par :</source>
        <translation>Сортировать по:</translation>
    </message>
    <message>
        <source>S'entraîner sur cette liste</source>
        <translation>Тренироваться на этом списке</translation>
    </message>
    <message>
        <source>Suivant</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Sur ta liste : %d mots</source>
        <translation>В твоём списке слов: %d</translation>
    </message>
    <message>
        <source>Tous mes mots</source>
        <translation>Все мои слова</translation>
    </message>
    <message>
        <source>Trouvé le</source>
        <translation>Найдено</translation>
    </message>
    <message>
        <source>Vu</source>
        <translation>Встречено</translation>
    </message>
    <message>
        <source>bientôt</source>
        <translation>скоро</translation>
    </message>
    <message>
        <source>dans ta phrase</source>
        <translation>в твоей фразе</translation>
    </message>
    <message>
        <source>dans tes mots</source>
        <translation>в твоих словах</translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>se ressemble</source>
        <translation>похоже</translation>
    </message>
    <message>
        <source>Écrire</source>
        <translation>Написать</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>Книга</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Веб</translation>
    </message>
    <message>
        <source>Personnage</source>
        <translation>Персонаж</translation>
    </message>
    <message>
        <source>Œuvre</source>
        <translation>Произведение</translation>
    </message>
    <message>
        <source>Monument</source>
        <translation>Памятник</translation>
    </message>
    <message>
        <source>Plat</source>
        <translation>Блюдо</translation>
    </message>
    <message>
        <source>Événement</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Chengyu : origine et sens de chaque caractère</source>
        <translation>Чэнъюй: происхождение и смысл каждого иероглифа</translation>
    </message>
    <message>
        <source>Mise à jour nécessaire</source>
        <translation>Нужно обновление</translation>
    </message>
    <message>
        <source>Cette version de Orlyn n'est plus prise en charge. Installe la dernière version.</source>
        <translation>Эта версия Orlyn больше не поддерживается. Установи последнюю версию.</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>L'IA est en pause pour le moment. Réessaie plus tard.</source>
        <translation>ИИ пока на паузе. Попробуй позже.</translation>
    </message>
    <message>
        <source>Fonction en pause pour le moment.</source>
        <translation>Функция пока на паузе.</translation>
    </message>
    <message>
        <source>Crédits</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>Les dictionnaires sous licence CC BY-SA restent libres : tu peux les réutiliser aux mêmes conditions. Merci à leurs auteurs.</source>
        <translation>Словари под лицензией CC BY-SA остаются свободными: ты можешь использовать их на тех же условиях. Спасибо их авторам.</translation>
    </message>
    <message>
        <source>Statistiques anonymes</source>
        <translation>Анонимная статистика</translation>
    </message>
    <message>
        <source>Copier mes statistiques</source>
        <translation>Скопировать мою статистику</translation>
    </message>
    <message>
        <source>n'est pas dans le dictionnaire</source>
        <translation>нет в словаре</translation>
    </message>
    <message>
        <source>Contexte : général</source>
        <translation>Контекст: общий</translation>
    </message>
    <message>
        <source>Contexte</source>
        <translation>Контекст</translation>
    </message>
    <message>
        <source>Texte général</source>
        <translation>Обычный текст</translation>
    </message>
    <message>
        <source>Taper un contexte (film, série, livre…)…</source>
        <translation>Введи контекст (фильм, сериал, книга…)…</translation>
    </message>
    <message>
        <source>Qu'est-ce qui ne va pas ? (facultatif)</source>
        <translation>Что не так? (необязательно)</translation>
    </message>
    <message>
        <source>Redemander</source>
        <translation>Спросить снова</translation>
    </message>
    <message>
        <source>Erreur ? Redemander</source>
        <translation>Ошибка? Спросить снова</translation>
    </message>
    <message>
        <source>La réponse est fausse : elle est oubliée (termes compris) et l'IA recommence avec un modèle plus solide.</source>
        <translation>Ответ неверный: он забывается (вместе с терминами), и ИИ пробует снова с более сильной моделью.</translation>
    </message>
    <message>
        <source>Terme de l'œuvre déjà en mémoire (Réglages → Mots → Termes des œuvres)</source>
        <translation>Термин произведения уже в памяти (Настройки → Слова → Термины произведений)</translation>
    </message>
    <message>
        <source>Garder cette structure dans mes mots</source>
        <translation>Сохранить эту конструкцию в «Мои слова»</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Выражение</translation>
    </message>
    <message>
        <source>Annuler la saisie (Échap)</source>
        <translation>Отменить ввод (Esc)</translation>
    </message>
    <message>
        <source>Garder cette expression dans mes mots</source>
        <translation>Сохранить это выражение в «Мои слова»</translation>
    </message>
    <message>
        <source>Traduction choisie</source>
        <translation>Выбранный перевод</translation>
    </message>
    <message>
        <source>Proposer une autre traduction</source>
        <translation>Предложить другой перевод</translation>
    </message>
    <message>
        <source>Autres versions :</source>
        <translation>Другие варианты:</translation>
    </message>
    <message>
        <source>Choisir cette traduction</source>
        <translation>Выбрать этот перевод</translation>
    </message>
    <message>
        <source>Supprimer cette traduction</source>
        <translation>Удалить этот перевод</translation>
    </message>
    <message>
        <source>Autre traduction</source>
        <translation>Другой перевод</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>versions</source>
        <translation>варианты</translation>
    </message>
    <message>
        <source>＋ propose ta traduction · clic sur une autre version = la choisir · ✕ ou 🗑 = supprimer (l'IA ne la réapprendra pas).</source>
        <translation>＋ предложи свой перевод · клик по другому варианту = выбрать его · ✕ или 🗑 = удалить (ИИ не выучит его снова).</translation>
    </message>
    <message>
        <source>Garder ce terme dans mes mots</source>
        <translation>Сохранить этот термин в «Мои слова»</translation>
    </message>
    <message>
        <source>Termes des œuvres</source>
        <translation>Термины произведений</translation>
    </message>
    <message>
        <source>Oublier ce terme</source>
        <translation>Забыть этот термин</translation>
    </message>
    <message>
        <source>Appris automatiquement quand une source est choisie (orlyn Traduire → 🎬 Source). Clique sur un emoji pour le changer.</source>
        <translation>Запоминается автоматически, когда выбран источник (пузырь Перевести → 🎬 Источник). Нажми на эмодзи, чтобы его сменить.</translation>
    </message>
    <message>
        <source>Changer l'emoji (⌃⌘Espace pour la liste des emojis)</source>
        <translation>Сменить эмодзи (⌃⌘Пробел — список эмодзи)</translation>
    </message>
    <message>
        <source>Structure enregistrée</source>
        <translation>Конструкция сохранена</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Конструкция</translation>
    </message>
    <message>
        <source>Garder cette traduction avec la phrase (favoris)</source>
        <translation>Сохранить этот перевод вместе с фразой (избранное)</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Classificateur</source>
        <translation>Счётное слово</translation>
    </message>
    <message>
        <source>Pour compter ce mot, on dit :</source>
        <translation>Чтобы посчитать это слово, говорят:</translation>
    </message>
    <message>
        <source>ex. L'Attaque des Titans</source>
        <translation>напр. «Атака титанов»</translation>
    </message>
    <message>
        <source>D'où vient ce texte ? (film, série, livre, jeu…) L'IA utilisera les termes officiels de l'œuvre et les retiendra.</source>
        <translation>Откуда этот текст? (фильм, сериал, книга, игра…) ИИ использует официальные термины произведения и запомнит их.</translation>
    </message>
    <message>
        <source>Langues que j'apprends</source>
        <translation>Языки, которые я учу</translation>
    </message>
    <message>
        <source>Désactivée : Orlyn ignore cette langue.</source>
        <translation>Выключен: Orlyn игнорирует этот язык.</translation>
    </message>
    <message>
        <source>Activée : Orlyn traduit cette langue.</source>
        <translation>Включён: Orlyn переводит этот язык.</translation>
    </message>
    <message>
        <source>Garder cette phrase (avec les mots enregistrés)</source>
        <translation>Сохранить эту фразу (с сохранёнными словами)</translation>
    </message>
    <message>
        <source>Phrase enregistrée</source>
        <translation>Фраза сохранена</translation>
    </message>
    <message>
        <source>Phrase retirée</source>
        <translation>Фраза убрана</translation>
    </message>
    <message>
        <source>Traduire une zone de l'écran (image, vidéo…)</source>
        <translation>Перевести область экрана (изображение, видео…)</translation>
    </message>
    <message>
        <source>Aucun texte trouvé dans la zone.</source>
        <translation>В этой области текст не найден.</translation>
    </message>
    <message>
        <source>Voir sur la carte</source>
        <translation>Показать на карте</translation>
    </message>
    <message>
        <source>IA Orlyn ne répond pas pour le moment. Réessaie dans un instant.</source>
        <translation>ИИ Orlyn сейчас не отвечает. Попробуй чуть позже.</translation>
    </message>
    <message>
        <source>IA (C'est quoi, Grammaire, Synonymes, Corriger)</source>
        <translation>ИИ (Что это, Грамматика, Синонимы, Исправить)</translation>
    </message>
    <message>
        <source>Quelle IA pour les explications (onglets C'est quoi ?, Grammaire… de la orlyn)</source>
        <translation>Какой ИИ использовать для объяснений (вкладки пузыря «Что это?», «Грамматика»…)</translation>
    </message>
    <message>
        <source>Traduire, C'est quoi ?, Grammaire (structure, mots clés) et Corriger ta propre phrase.</source>
        <translation>Перевести, «Что это?», «Грамматика» (структура, ключевые слова) и «Исправить» твою собственную фразу.</translation>
    </message>
    <message>
        <source>Repères simplifiés. Pour analyser une phrase précise : onglet Grammaire.</source>
        <translation>Упрощённая справка. Чтобы разобрать конкретную фразу: вкладка «Грамматика».</translation>
    </message>
    <message>
        <source>Synonymes</source>
        <translation>Синонимы</translation>
    </message>
    <message>
        <source>Contraires</source>
        <translation>Антонимы</translation>
    </message>
    <message>
        <source>Synonymes et contraires</source>
        <translation>Синонимы и антонимы</translation>
    </message>
    <message>
        <source>Définition en chinois</source>
        <translation>Определение на китайском</translation>
    </message>
    <message>
        <source>📖 Pour la définition en chinois : ajoute un dictionnaire chinois au format dictd dans /usr/share/dictd, avec « 现代汉语 » (简) ou « 國語辭典 » (繁) dans son nom.</source>
        <translation>📖 Для определения на китайском: добавьте китайский словарь в формате dictd в /usr/share/dictd, с «现代汉语» (简) или «國語辭典» (繁) в названии.</translation>
    </message>
    <message>
        <source>Ouvrir l'article</source>
        <translation>Открыть статью</translation>
    </message>
    <message>
        <source>Mots à retenir</source>
        <translation>Слова, которые стоит запомнить</translation>
    </message>
    <message>
        <source>Ouvrir la orlyn de ce mot</source>
        <translation>Открыть пузырь этого слова</translation>
    </message>
    <message>
        <source>Garder ce mot</source>
        <translation>Сохранить это слово</translation>
    </message>
    <message>
        <source>La phrase</source>
        <translation>Фраза</translation>
    </message>
    <message>
        <source>Inverser l'ordre : le mot d'abord, ou la phrase d'abord</source>
        <translation>Поменять порядок: сначала слово или сначала фраза</translation>
    </message>
    <message>
        <source>Touches</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Touches de réponse, comme dans Anki (les chiffres 1 à 4 marchent toujours)</source>
        <translation>Клавиши ответа, как в Anki (цифры от 1 до 4 работают всегда)</translation>
    </message>
    <message>
        <source>Le son vient après Le sens : réussis d'abord tes mots dans 🎯 Le sens (ou relis-les jusqu'à 🟠), ils arrivent ensuite ici.</source>
        <translation>«Звучание» идёт после «Значения»: сначала справься со своими словами в 🎯 Значение (или повторяй их до 🟠), потом они попадут сюда.</translation>
    </message>
    <message>
        <source>Les plus gardés</source>
        <translation>Чаще всего сохраняемые</translation>
    </message>
    <message>
        <source>Clique sur un mot : sa fiche complète s'ouvre dessous.</source>
        <translation>Нажми на слово: под ним откроется его полная карточка.</translation>
    </message>
    <message>
        <source>vu %d×</source>
        <translation>встречено %d×</translation>
    </message>
    <message>
        <source>gardé %d×</source>
        <translation>сохранено %d×</translation>
    </message>
    <message>
        <source>relu %d×</source>
        <translation>повторено %d×</translation>
    </message>
    <message>
        <source>Lieu introuvable (il faut une connexion Internet).</source>
        <translation>Место не найдено (нужно подключение к интернету).</translation>
    </message>
    <message>
        <source>Copié</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>aujourd'hui</source>
        <translation>сегодня</translation>
    </message>
    <message>
        <source>nouveaux</source>
        <translation>новые</translation>
    </message>
    <message>
        <source>consultés</source>
        <translation>просмотрено</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Objectif : favoris ☆ par jour</source>
        <translation>Цель: избранных ☆ в день</translation>
    </message>
    <message>
        <source>désactivé</source>
        <translation>выключено</translation>
    </message>
    <message>
        <source>Les mots apparaîtront ici dès que tu en auras survolé.</source>
        <translation>Слова появятся здесь, как только ты начнёшь наводить на них курсор.</translation>
    </message>
    <message>
        <source>7 jours</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>30 jours</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>jours d'affilée</source>
        <translation>дней подряд</translation>
    </message>
    <message>
        <source>Aller plus loin</source>
        <translation>Больше возможностей</translation>
    </message>
    <message>
        <source>Orlyn marche déjà sans rien installer. Ces étapes rendent les fiches plus riches.</source>
        <translation>Orlyn работает и без дополнительных установок. Эти шаги делают карточки подробнее.</translation>
    </message>
    <message>
        <source>Langues de traduction hors ligne</source>
        <translation>Языки для офлайн-перевода</translation>
    </message>
    <message>
        <source>Ajoute une clé dans l'onglet IA. Facultatif.</source>
        <translation>Добавь ключ на вкладке «ИИ». Необязательно.</translation>
    </message>
    <message>
        <source>article</source>
        <translation>артикль</translation>
    </message>
    <message>
        <source>Son automatique activé</source>
        <translation>Автоозвучка включена</translation>
    </message>
    <message>
        <source>Son automatique désactivé</source>
        <translation>Автоозвучка выключена</translation>
    </message>
    <message>
        <source>Comment le faire</source>
        <translation>Как это сделать</translation>
    </message>
    <message>
        <source>Piège fréquent</source>
        <translation>Частая ошибка</translation>
    </message>
    <message>
        <source>avant</source>
        <translation>передний</translation>
    </message>
    <message>
        <source>arrière</source>
        <translation>задний</translation>
    </message>
    <message>
        <source>lèvres arrondies</source>
        <translation>губы округлены</translation>
    </message>
    <message>
        <source>lèvres étirées</source>
        <translation>губы растянуты</translation>
    </message>
    <message>
        <source>Schéma de profil de la bouche</source>
        <translation>Схема рта в профиль</translation>
    </message>
    <message>
        <source>Position de la langue pour cette voyelle</source>
        <translation>Положение языка для этого гласного</translation>
    </message>
    <message>
        <source>Clique un son pour sa fiche</source>
        <translation>Нажми на звук, чтобы открыть его карточку</translation>
    </message>
    <message>
        <source>Son seul</source>
        <translation>Только звук</translation>
    </message>
    <message>
        <source>Écouter le mot exemple</source>
        <translation>Послушать слово-пример</translation>
    </message>
    <message>
        <source>Pas encore de fiche pour ce symbole.</source>
        <translation>Для этого символа карточки пока нет.</translation>
    </message>
    <message>
        <source>Ouvrir une nouvelle fiche</source>
        <translation>Открыть новую карточку</translation>
    </message>
    <message>
        <source>Langue des définitions</source>
        <translation>Язык определений</translation>
    </message>
    <message>
        <source>Langue de l'app (automatique)</source>
        <translation>Язык приложения (автоматически)</translation>
    </message>
    <message>
        <source>Celle du dictionnaire (sans traduire)</source>
        <translation>Язык словаря (без перевода)</translation>
    </message>
    <message>
        <source>Définition traduite de</source>
        <translation>Определение переведено, язык оригинала:</translation>
    </message>
    <message>
        <source>Voir l'original</source>
        <translation>Показать оригинал</translation>
    </message>
    <message>
        <source>Voir la traduction</source>
        <translation>Показать перевод</translation>
    </message>
    <message>
        <source>français</source>
        <translation>французский</translation>
    </message>
    <message>
        <source>anglais</source>
        <translation>английский</translation>
    </message>
    <message>
        <source>chinois</source>
        <translation>китайский</translation>
    </message>
    <message>
        <source>japonais</source>
        <translation>японский</translation>
    </message>
    <message>
        <source>russe</source>
        <translation>русский</translation>
    </message>
    <message>
        <source>thaï</source>
        <translation>тайский</translation>
    </message>
    <message>
        <source>nom propre</source>
        <translation>имя собственное</translation>
    </message>
    <message>
        <source>préfixe</source>
        <translation>приставка</translation>
    </message>
    <message>
        <source>suffixe</source>
        <translation>суффикс</translation>
    </message>
    <message>
        <source>nom</source>
        <translation>существительное</translation>
    </message>
    <message>
        <source>verbe</source>
        <translation>глагол</translation>
    </message>
    <message>
        <source>adjectif</source>
        <translation>прилагательное</translation>
    </message>
    <message>
        <source>adverbe</source>
        <translation>наречие</translation>
    </message>
    <message>
        <source>pronom</source>
        <translation>местоимение</translation>
    </message>
    <message>
        <source>déterminant</source>
        <translation>определитель</translation>
    </message>
    <message>
        <source>préposition</source>
        <translation>предлог</translation>
    </message>
    <message>
        <source>conjonction</source>
        <translation>союз</translation>
    </message>
    <message>
        <source>interjection</source>
        <translation>междометие</translation>
    </message>
    <message>
        <source>particule</source>
        <translation>частица</translation>
    </message>
    <message>
        <source>nombre</source>
        <translation>числительное</translation>
    </message>
    <message>
        <source>classificateur</source>
        <translation>счётное слово</translation>
    </message>
    <message>
        <source>cl.</source>
        <translation>сч. сл.</translation>
    </message>
    <message>
        <source>expression</source>
        <translation>выражение</translation>
    </message>
    <message>
        <source>nom masculin</source>
        <translation>существительное мужского рода</translation>
    </message>
    <message>
        <source>nom féminin</source>
        <translation>существительное женского рода</translation>
    </message>
    <message>
        <source>Japonais</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Russe</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Caractères chinois seuls (sans kana) : lire comme</source>
        <translation>Только иероглифы (без каны): читать как</translation>
    </message>
    <message>
        <source>Un texte avec des kana (ひらがな / カタカナ) est toujours lu en japonais. Le bouton ⇄ en haut de la orlyn change aussi ce choix.</source>
        <translation>Текст с каной (ひらがな / カタカナ) всегда читается как японский. Кнопка ⇄ вверху пузыря тоже меняет этот выбор.</translation>
    </message>
    <message>
        <source>Mauvaise langue ? Ruzera ce mot dans l'autre langue (gardé jusqu'au prochain changement)</source>
        <translation>Не тот язык? Прочитать это слово на другом языке (сохраняется до следующей смены)</translation>
    </message>
    <message>
        <source>Pas de définition dans cette langue</source>
        <translation>Нет определения на этом языке</translation>
    </message>
    <message>
        <source>gardé jusqu'au prochain changement</source>
        <translation>сохраняется до следующей смены</translation>
    </message>
    <message>
        <source>Transparence (flou derrière la orlyn)</source>
        <translation>Прозрачность (размытие за пузырём)</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Dossier des mises à jour introuvable (~/Applications/Orlyn).</source>
        <translation>Папка обновлений не найдена (~/Applications/Orlyn).</translation>
    </message>
    <message>
        <source>Nouvelle version disponible</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>installée</source>
        <translation>установлена</translation>
    </message>
    <message>
        <source>Orlyn est à jour</source>
        <translation>Установлена последняя версия Orlyn</translation>
    </message>
    <message>
        <source>rapport d'erreur</source>
        <translation>отчёт об ошибке</translation>
    </message>
    <message>
        <source>Mises à jour</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Vérifier les mises à jour</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Mettre à jour maintenant</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Vérifier les mises à jour…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Signaler un problème…</source>
        <translation>Сообщить о проблеме…</translation>
    </message>
    <message>
        <source>menu Orlyn → Mettre à jour</source>
        <translation>меню Orlyn → Обновить</translation>
    </message>
    <message>
        <source>Icône de l'app</source>
        <translation>Значок приложения</translation>
    </message>
    <message>
        <source>Icône</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Orlyn — orlyn de nuit</source>
        <translation>Orlyn — ночной пузырь</translation>
    </message>
    <message>
        <source>Phrase surlignée</source>
        <translation>Выделенная фраза</translation>
    </message>
    <message>
        <source>Écouter</source>
        <translation>Послушать</translation>
    </message>
    <message>
        <source>Corriger</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>L'IA d'Apple n'est pas disponible.</source>
        <translation>ИИ Apple недоступен.</translation>
    </message>
    <message>
        <source>Exporter ici</source>
        <translation>Экспортировать сюда</translation>
    </message>
    <message>
        <source>Quels mots ?</source>
        <translation>Какие слова?</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Tout</source>
        <translation>Всё</translation>
    </message>
    <message>
        <source>Aujourd'hui</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>7 derniers jours</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>30 derniers jours</source>
        <translation>Последние 30 дней</translation>
    </message>
    <message>
        <source>Choisir les dates…</source>
        <translation>Выбрать даты…</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>С</translation>
    </message>
    <message>
        <source>Au</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Un fichier par langue</source>
        <translation>Отдельный файл для каждого языка</translation>
    </message>
    <message>
        <source>mot(s)…</source>
        <translation>слов(а)…</translation>
    </message>
    <message>
        <source>Supprimer ces</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>mots</source>
        <translation>слов(а)</translation>
    </message>
    <message>
        <source>Supprimer ces mots ?</source>
        <translation>Удалить эти слова?</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>mots seront retirés (langues et période choisies). Exporte-les d'abord si tu veux les garder.</source>
        <translation>слов(а) будут удалены (выбранные языки и период). Сначала экспортируй их, если хочешь сохранить.</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Vérifier les langues de traduction</source>
        <translation>Проверить языки перевода</translation>
    </message>
    <message>
        <source>Chaque traduction a besoin des DEUX langues téléchargées (ex. chinois → français : chinois + français).</source>
        <translation>Для каждого перевода нужно скачать ОБА языка (напр. китайский → французский: китайский + французский).</translation>
    </message>
    <message>
        <source>prête</source>
        <translation>готов</translation>
    </message>
    <message>
        <source>non disponible</source>
        <translation>недоступен</translation>
    </message>
    <message>
        <source>Mot</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>Pinyin</source>
        <translation>Пиньинь</translation>
    </message>
    <message>
        <source>Simplifié</source>
        <translation>Упрощённый</translation>
    </message>
    <message>
        <source>Traditionnel</source>
        <translation>Традиционный</translation>
    </message>
    <message>
        <source>Définition</source>
        <translation>Определение</translation>
    </message>
    <message>
        <source>Traduction FR</source>
        <translation>Перевод FR</translation>
    </message>
    <message>
        <source>Traduction EN</source>
        <translation>Перевод EN</translation>
    </message>
    <message>
        <source>Traduction 简</source>
        <translation>Перевод 简</translation>
    </message>
    <message>
        <source>Traduction 繁</source>
        <translation>Перевод 繁</translation>
    </message>
    <message>
        <source>Traduction ไทย</source>
        <translation>Перевод ไทย</translation>
    </message>
    <message>
        <source>Traduction RU</source>
        <translation>Перевод RU</translation>
    </message>
    <message>
        <source>Traduction PL</source>
        <translation>Перевод PL</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Фраза</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>+ d'exemples</source>
        <translation>+ ещё примеры</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>Включение</translation>
    </message>
    <message>
        <source>Anglais</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Anki (texte séparé par tabulations)</source>
        <translation>Anki (текст с разделителями-табуляциями)</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Au simple survol</source>
        <translation>При простом наведении</translation>
    </message>
    <message>
        <source>Aucun exemple trouvé pour ce mot.</source>
        <translation>Для этого слова примеров не найдено.</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Autorisations</source>
        <translation>Разрешения</translation>
    </message>
    <message>
        <source>Orlyn</source>
        <translation>Orlyn</translation>
    </message>
    <message>
        <source>Orlyn : autorise l'« Enregistrement de l'écran » (Réglages)</source>
        <translation>Orlyn: разреши «Запись экрана» (Настройки)</translation>
    </message>
    <message>
        <source>CSV (Excel, Numbers, Google Sheets)</source>
        <translation>CSV (Excel, Numbers, Google Таблицы)</translation>
    </message>
    <message>
        <source>Caractères</source>
        <translation>Иероглифы</translation>
    </message>
    <message>
        <source>Chine continentale</source>
        <translation>Материковый Китай</translation>
    </message>
    <message>
        <source>Chinois</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Chinois simplifié</source>
        <translation>Упрощённый китайский</translation>
    </message>
    <message>
        <source>Chinois traditionnel</source>
        <translation>Традиционный китайский</translation>
    </message>
    <message>
        <source>Clé (radical) :</source>
        <translation>Ключ (радикал):</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Colonnes à exporter :</source>
        <translation>Столбцы для экспорта:</translation>
    </message>
    <message>
        <source>Composant graphique (pas un mot à lui seul).</source>
        <translation>Графический компонент (сам по себе не слово).</translation>
    </message>
    <message>
        <source>Composants :</source>
        <translation>Компоненты:</translation>
    </message>
    <message>
        <source>Composants : </source>
        <translation>Компоненты: </translation>
    </message>
    <message>
        <source>Conjugaison des verbes</source>
        <translation>Спряжение глаголов</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Dictionnaire de définition</source>
        <translation>Толковый словарь</translation>
    </message>
    <message>
        <source>Données : Make Me a Hanzi</source>
        <translation>Данные: Make Me a Hanzi</translation>
    </message>
    <message>
        <source>Désactivé</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>IA</source>
        <translation>ИИ</translation>
    </message>
    <message>
        <source>IA utilisée</source>
        <translation>Используемый ИИ</translation>
    </message>
    <message>
        <source>Journal de diagnostic (debug.log)</source>
        <translation>Журнал диагностики (debug.log)</translation>
    </message>
    <message>
        <source>Fichiers de données abîmés (le reste de chaque fichier sert encore) :</source>
        <translation>Повреждённые файлы данных (остальная часть каждого файла по-прежнему используется):</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Le chinois de la traduction suit ton choix simplifié / traditionnel (onglet Chinois).</source>
        <translation>Китайский в переводе следует твоему выбору: упрощённый / традиционный (вкладка «Китайский»).</translation>
    </message>
    <message>
        <source>Lire le son automatiquement</source>
        <translation>Автоматически воспроизводить звук</translation>
    </message>
    <message>
        <source>Marche dans la orlyn et dans la plupart des apps.</source>
        <translation>Работает в пузыре и в большинстве приложений.</translation>
    </message>
    <message>
        <source>Mini-orlyn quand je survole un mot à l'intérieur de la orlyn</source>
        <translation>Мини-пузырь при наведении на слово внутри пузыря</translation>
    </message>
    <message>
        <source>Montrer chaque caractère séparément sous le mot</source>
        <translation>Показывать каждый иероглиф отдельно под словом</translation>
    </message>
    <message>
        <source>Mots</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>Mots anglais → thaï</source>
        <translation>Слова: английский → тайский</translation>
    </message>
    <message>
        <source>Mots chinois → thaï</source>
        <translation>Слова: китайский → тайский</translation>
    </message>
    <message>
        <source>Mots français → thaï</source>
        <translation>Слова: французский → тайский</translation>
    </message>
    <message>
        <source>Mots thaïs</source>
        <translation>Тайские слова</translation>
    </message>
    <message>
        <source>Pas de définition dans le dictionnaire choisi.</source>
        <translation>В выбранном словаре нет определения.</translation>
    </message>
    <message>
        <source>Pas de définition trouvée.</source>
        <translation>Определение не найдено.</translation>
    </message>
    <message>
        <source>Quand afficher la orlyn</source>
        <translation>Когда показывать пузырь</translation>
    </message>
    <message>
        <source>Quitter Orlyn</source>
        <translation>Выйти из Orlyn</translation>
    </message>
    <message>
        <source>Raccourci activer / désactiver</source>
        <translation>Сочетание для включения / выключения</translation>
    </message>
    <message>
        <source>Raccourcis</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Relancer Orlyn</source>
        <translation>Перезапустить Orlyn</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Réglages…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Simplifié + traditionnel</source>
        <translation>Упрощённый + традиционный</translation>
    </message>
    <message>
        <source>Simplifié seulement</source>
        <translation>Только упрощённый</translation>
    </message>
    <message>
        <source>Surligner un mot le définit, surligner une phrase la traduit</source>
        <translation>Выделенное слово — определение, выделенная фраза — перевод</translation>
    </message>
    <message>
        <source>Taïwan</source>
        <translation>Тайвань</translation>
    </message>
    <message>
        <source>Tester et confidentialité</source>
        <translation>Проверка и конфиденциальность</translation>
    </message>
    <message>
        <source>Services en ligne</source>
        <translation>Онлайн-сервисы</translation>
    </message>
    <message>
        <source>Ces services reçoivent le mot, le nom ou le texte qu'Orlyn leur demande. Décoche un service : Orlyn ne lui envoie plus rien.</source>
        <translation>Эти сервисы получают слово, имя или текст, о которых их спрашивает Orlyn. Снимите отметку: Orlyn больше ничего им не отправит.</translation>
    </message>
    <message>
        <source>Encyclopédie (noms, lieux, œuvres sous le pointeur)</source>
        <translation>Энциклопедия (имена, места, произведения под указателем)</translation>
    </message>
    <message>
        <source>Résumés des œuvres choisies</source>
        <translation>Описания выбранных произведений</translation>
    </message>
    <message>
        <source>Recherche des lieux sur la carte</source>
        <translation>Поиск мест на карте</translation>
    </message>
    <message>
        <source>Images de la carte</source>
        <translation>Изображения карты</translation>
    </message>
    <message>
        <source>Serveur de traduction</source>
        <translation>Сервер перевода</translation>
    </message>
    <message>
        <source>Serveur Orlyn (IA Orlyn, taux de change, statistiques)</source>
        <translation>Сервер Orlyn (ИИ Orlyn, курсы валют, статистика)</translation>
    </message>
    <message>
        <source>Modèle local</source>
        <translation>Локальная модель</translation>
    </message>
    <message>
        <source>Taux de change de la banque centrale</source>
        <translation>Курсы валют центрального банка</translation>
    </message>
    <message>
        <source>Pas de taux pour %@</source>
        <translation>Нет курса для %@</translation>
    </message>
    <message>
        <source>Taux de change désactivés dans « Services en ligne »</source>
        <translation>Курсы валют отключены в «Онлайн-сервисах»</translation>
    </message>
    <message>
        <source>Aucune adresse : rien n'est envoyé</source>
        <translation>Адреса нет: ничего не отправляется</translation>
    </message>
    <message>
        <source>Tester la connexion</source>
        <translation>Проверить подключение</translation>
    </message>
    <message>
        <source>Texte surligné</source>
        <translation>Выделенный текст</translation>
    </message>
    <message>
        <source>Thaï</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>Touche à maintenir</source>
        <translation>Клавиша для удержания</translation>
    </message>
    <message>
        <source>Tout lire</source>
        <translation>Прочитать всё</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Выбрать всё</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Traditionnel seulement</source>
        <translation>Только традиционный</translation>
    </message>
    <message>
        <source>Traduction de la phrase</source>
        <translation>Перевод фразы</translation>
    </message>
    <message>
        <source>Traduction en anglais</source>
        <translation>Перевод на английский</translation>
    </message>
    <message>
        <source>Traduction en chinois</source>
        <translation>Перевод на китайский</translation>
    </message>
    <message>
        <source>Traduction en français</source>
        <translation>Перевод на французский</translation>
    </message>
    <message>
        <source>Traduction en thaï</source>
        <translation>Перевод на тайский</translation>
    </message>
    <message>
        <source>Traduction française du mot</source>
        <translation>Французский перевод слова</translation>
    </message>
    <message>
        <source>Traduction thaïe du mot</source>
        <translation>Тайский перевод слова</translation>
    </message>
    <message>
        <source>Traduire</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <source>Traduire les phrases (exemples et texte surligné) en</source>
        <translation>Переводить фразы (примеры и выделенный текст) на</translation>
    </message>
    <message>
        <source>Traduire vers le thaï</source>
        <translation>Перевести на тайский</translation>
    </message>
    <message>
        <source>Version courte</source>
        <translation>Короткая версия</translation>
    </message>
    <message>
        <source>Voir toute la définition</source>
        <translation>Показать всё определение</translation>
    </message>
    <message>
        <source>Voix</source>
        <translation>Голос</translation>
    </message>
    <message>
        <source>Écouter la phrase</source>
        <translation>Послушать фразу</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>installée le</source>
        <translation>установлена</translation>
    </message>
    <message>
        <source>Retirer ce mot</source>
        <translation>Убрать это слово</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Traduction plus fine</source>
        <translation>Более точный перевод</translation>
    </message>
    <message>
        <source>Explication dans le contexte</source>
        <translation>Объяснение в контексте</translation>
    </message>
    <message>
        <source>enregistré</source>
        <translation>сохранено</translation>
    </message>
    <message>
        <source>retiré</source>
        <translation>убрано</translation>
    </message>
    <message>
        <source>Conjugaison</source>
        <translation>Спряжение</translation>
    </message>
    <message>
        <source>Exemples</source>
        <translation>Примеры</translation>
    </message>
    <message>
        <source>Retirer des mots enregistrés</source>
        <translation>Убрать из сохранённых слов</translation>
    </message>
    <message>
        <source>Garder ce mot (export CSV / Anki dans les Réglages)</source>
        <translation>Сохранить это слово (экспорт CSV / Anki в Настройках)</translation>
    </message>
    <message>
        <source>Repères de grammaire</source>
        <translation>Основы грамматики</translation>
    </message>
    <message>
        <source>Repères de grammaire…</source>
        <translation>Основы грамматики…</translation>
    </message>
    <message>
        <source>Ordre des mots</source>
        <translation>Порядок слов</translation>
    </message>
    <message>
        <source>Natures des mots</source>
        <translation>Части речи</translation>
    </message>
    <message>
        <source>Prépositions et particules</source>
        <translation>Предлоги и частицы</translation>
    </message>
    <message>
        <source>Temps et aspects</source>
        <translation>Времена и виды</translation>
    </message>
    <message>
        <source>Voir le tableau de cette langue</source>
        <translation>Открыть таблицу этого языка</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Traduire une zone de l'écran</source>
        <translation>Перевести область экрана</translation>
    </message>
    <message>
        <source>Écouter le mot affiché</source>
        <translation>Послушать показанное слово</translation>
    </message>
    <message>
        <source>Son automatique oui / non</source>
        <translation>Автоозвучка вкл. / выкл.</translation>
    </message>
    <message>
        <source>Activer / désactiver Orlyn</source>
        <translation>Включить / выключить Orlyn</translation>
    </message>
    <message>
        <source>Fermer toutes les orlyns (même épinglées)</source>
        <translation>Закрыть все пузыри (даже закреплённые)</translation>
    </message>
    <message>
        <source>Afficher / masquer cette liste</source>
        <translation>Показать / скрыть этот список</translation>
    </message>
    <message>
        <source>Fermer la orlyn</source>
        <translation>Закрыть пузырь</translation>
    </message>
    <message>
        <source>Clic ailleurs</source>
        <translation>Клик в другом месте</translation>
    </message>
    <message>
        <source>Échap</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Fermer cette liste</source>
        <translation>Закрыть этот список</translation>
    </message>
    <message>
        <source>Dans la orlyn</source>
        <translation>В пузыре</translation>
    </message>
    <message>
        <source>Déplacer la orlyn</source>
        <translation>Переместить пузырь</translation>
    </message>
    <message>
        <source>Compteur −1</source>
        <translation>Счётчик −1</translation>
    </message>
    <message>
        <source>Encore une fois : compteur +1</source>
        <translation>Ещё раз: счётчик +1</translation>
    </message>
    <message>
        <source>C'est la bonne traduction : la mettre en premier et garder le mot</source>
        <translation>Это правильный перевод: поставить его первым и сохранить слово</translation>
    </message>
    <message>
        <source>Mes mots</source>
        <translation>Мои слова</translation>
    </message>
    <message>
        <source>Mes mots…</source>
        <translation>Мои слова…</translation>
    </message>
    <message>
        <source>Ouvrir mes mots</source>
        <translation>Открыть «Мои слова»</translation>
    </message>
    <message>
        <source>Chengyu</source>
        <translation>Чэнъюй</translation>
    </message>
    <message>
        <source>Chengyu croisés au survol (même sans ☆). ☆ pour les garder dans mes mots.</source>
        <translation>Чэнъюй, встреченные при наведении (даже без ☆). ☆ — чтобы сохранить их в «Мои слова».</translation>
    </message>
    <message>
        <source>Aucun chengyu croisé pour l'instant.</source>
        <translation>Чэнъюй пока не встречались.</translation>
    </message>
    <message>
        <source>Afficher d'abord une petite icône Orlyn (cliquer dessus pour l'analyse)</source>
        <translation>Сначала показывать маленький значок Orlyn (нажми на него для анализа)</translation>
    </message>
    <message>
        <source>Analyser avec Orlyn</source>
        <translation>Анализировать с Orlyn</translation>
    </message>
    <message>
        <source>Dans la phrase :</source>
        <translation>Во фразе:</translation>
    </message>
    <message>
        <source>nom officiel</source>
        <translation>официальное название</translation>
    </message>
    <message>
        <source>Ajouter à</source>
        <translation>Добавить в</translation>
    </message>
    <message>
        <source>Ajouter ce nom à la banque de l'œuvre (le survol le reconnaîtra)</source>
        <translation>Добавить это имя в базу произведения (наведение будет его узнавать)</translation>
    </message>
    <message>
        <source>Origine du mot</source>
        <translation>Происхождение слова</translation>
    </message>
    <message>
        <source>L'IA n'a pas pu répondre.</source>
        <translation>ИИ не смог ответить.</translation>
    </message>
    <message>
        <source>nom propre (translittération probable)</source>
        <translation>имя собственное (вероятно, транслитерация)</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>включён</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>выключен</translation>
    </message>
    <message>
        <source>Ajoute ta clé DeepSeek dans Réglages → IA.</source>
        <translation>Добавь свой ключ DeepSeek в Настройках → ИИ.</translation>
    </message>
    <message>
        <source>Service injoignable. En Chine, Claude et ChatGPT sont bloqués : choisis DeepSeek dans Réglages → IA.</source>
        <translation>Сервис недоступен. В Китае Claude и ChatGPT заблокированы: выбери DeepSeek в Настройках → ИИ.</translation>
    </message>
    <message>
        <source>Une zone de l'écran</source>
        <translation>Область экрана</translation>
    </message>
    <message>
        <source>Apprendre</source>
        <translation>Обучение</translation>
    </message>
    <message>
        <source>Langues</source>
        <translation>Языки</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Plus de dictionnaires</source>
        <translation>Больше словарей</translation>
    </message>
    <message>
        <source>Orlyns de savon (officielle)</source>
        <translation>Мыльные пузыри (официальный)</translation>
    </message>
    <message>
        <source>IA de secours (si la première ne répond pas, par exemple en Chine)</source>
        <translation>Резервный ИИ (если основной не отвечает, например в Китае)</translation>
    </message>
    <message>
        <source>IA de secours</source>
        <translation>Резервный ИИ</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>En Chine, utiliser directement l'IA de secours</source>
        <translation>В Китае сразу использовать резервный ИИ</translation>
    </message>
    <message>
        <source>Entre une clé pour chaque IA. Orlyn passe toute seule à l'IA de secours quand la première est injoignable, puis revient à la première 30 minutes plus tard.</source>
        <translation>Введи ключ для каждого ИИ. Orlyn сам переключится на резервный ИИ, если основной недоступен, и вернётся к основному через 30 минут.</translation>
    </message>
    <message>
        <source>Guide et astuces</source>
        <translation>Руководство и советы</translation>
    </message>
    <message>
        <source>Guide et astuces…</source>
        <translation>Руководство и советы…</translation>
    </message>
    <message>
        <source>Ouvrir le guide</source>
        <translation>Открыть руководство</translation>
    </message>
    <message>
        <source>Bienvenue dans Orlyn</source>
        <translation>Добро пожаловать в Orlyn</translation>
    </message>
    <message>
        <source>Survole un mot</source>
        <translation>Наведи курсор на слово</translation>
    </message>
    <message>
        <source>Nouvelle fenêtre = 1 ou 2 secondes</source>
        <translation>Новое окно = 1–2 секунды</translation>
    </message>
    <message>
        <source>La première fois dans une nouvelle fenêtre (Chrome, YouTube, WeChat, Claude…), Orlyn met un petit moment à lire le contenu. Ensuite le survol est instantané. Pas d'inquiétude !</source>
        <translation>В первый раз в новом окне (Chrome, YouTube, WeChat, Claude…) Orlyn нужно немного времени, чтобы прочитать содержимое. Потом наведение срабатывает мгновенно. Не волнуйся!</translation>
    </message>
    <message>
        <source>Surligne une phrase</source>
        <translation>Выдели фразу</translation>
    </message>
    <message>
        <source>Pour les sous-titres de vidéos, les images et les PDF scannés : encadre la zone, Orlyn la lit.</source>
        <translation>Для субтитров видео, изображений и отсканированных PDF: обведи область рамкой, и Orlyn её прочитает.</translation>
    </message>
    <message>
        <source>☆ Garde tes mots</source>
        <translation>☆ Сохраняй свои слова</translation>
    </message>
    <message>
        <source>Chaque mot est gardé avec sa phrase. Liste dans « Mes mots », export Anki dans Réglages → Mots.</source>
        <translation>Каждое слово сохраняется вместе с фразой. Список — в «Мои слова», экспорт в Anki — в Настройках → Слова.</translation>
    </message>
    <message>
        <source>Choisis l'œuvre</source>
        <translation>Выбери произведение</translation>
    </message>
    <message>
        <source>Série, film, livre : indique la source dans la orlyn, l'IA respecte les noms et le vocabulaire de l'œuvre.</source>
        <translation>Сериал, фильм, книга: укажи источник в пузыре, и ИИ будет учитывать имена и лексику произведения.</translation>
    </message>
    <message>
        <source>IA : une principale et une de secours</source>
        <translation>ИИ: основной и резервный</translation>
    </message>
    <message>
        <source>Ajoute une clé dans Réglages → IA (Claude, ChatGPT, ou DeepSeek qui marche aussi en Chine). Si la première ne répond pas, Orlyn passe à l'autre toute seule.</source>
        <translation>Добавь ключ в Настройках → ИИ (Claude, ChatGPT или DeepSeek, который работает и в Китае). Если основной не отвечает, Orlyn сам переключится на другой.</translation>
    </message>
    <message>
        <source>Ce guide reste dans le menu Orlyn → Aide.</source>
        <translation>Это руководство всегда доступно в меню Orlyn → Справка.</translation>
    </message>
    <message>
        <source>C'est parti</source>
        <translation>Поехали</translation>
    </message>
    <message>
        <source>Il manque la clé</source>
        <translation>Не хватает ключа</translation>
    </message>
    <message>
        <source>dans Réglages → IA.</source>
        <translation>в Настройках → ИИ.</translation>
    </message>
    <message>
        <source>Ouvrir les Réglages</source>
        <translation>Открыть Настройки</translation>
    </message>
    <message>
        <source>clé</source>
        <translation>ключ</translation>
    </message>
    <message>
        <source>Ruzera</source>
        <translation>Повторение</translation>
    </message>
    <message>
        <source>Ruzera mes phrases…</source>
        <translation>Повторить мои фразы…</translation>
    </message>
    <message>
        <source>Toutes les œuvres</source>
        <translation>Все произведения</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Фразы</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Конструкции</translation>
    </message>
    <message>
        <source>Tout est relu pour aujourd'hui.</source>
        <translation>На сегодня всё повторено.</translation>
    </message>
    <message>
        <source>Rien à relire pour l'instant.</source>
        <translation>Пока повторять нечего.</translation>
    </message>
    <message>
        <source>Les phrases reviennent le lendemain de leur ajout, puis de plus en plus rarement quand tu les sais.</source>
        <translation>Фразы возвращаются на следующий день после добавления, а потом всё реже, когда ты их уже знаешь.</translation>
    </message>
    <message>
        <source>Relu aujourd'hui :</source>
        <translation>Повторено сегодня:</translation>
    </message>
    <message>
        <source>%d mots à relire · environ %d min</source>
        <translation>Слов к повторению: %d · примерно %d мин</translation>
    </message>
    <message>
        <source>%d mot à relire · environ %d min</source>
        <translation>Слов к повторению: %d · примерно %d мин</translation>
    </message>
    <message>
        <source>ajouté le</source>
        <translation>добавлено</translation>
    </message>
    <message>
        <source>relu</source>
        <translation>повторено</translation>
    </message>
    <message>
        <source>%d mots à relire aujourd'hui — menu Orlyn → Mes mots → Ruzera</source>
        <translation>Слов к повторению сегодня: %d — меню Orlyn → Мои слова → Повторение</translation>
    </message>
    <message>
        <source>Ta phrase</source>
        <translation>Твоя фраза</translation>
    </message>
    <message>
        <source>Rappel au lancement : mots à relire aujourd'hui</source>
        <translation>Напоминание при запуске: слова к повторению на сегодня</translation>
    </message>
    <message>
        <source>Bien viser avec la lecture de l'écran</source>
        <translation>Точное наведение при чтении экрана</translation>
    </message>
    <message>
        <source>a. Vise le milieu du caractère. b. Pour un mot, vise plutôt son premier caractère. c. Si un mot est coupé, surligne-le ou utilise ⌃⌥A.</source>
        <translation>a. Наводи на середину иероглифа. b. Для слова лучше наводить на его первый иероглиф. c. Если слово обрезается, выдели его или используй ⌃⌥A.</translation>
    </message>
    <message>
        <source>Pourquoi relire ?</source>
        <translation>Зачем повторять?</translation>
    </message>
    <message>
        <source>Ce qu'on sait de la mémoire des langues : la répétition espacée marche, la phrase en contexte bat le mot isolé, et le plus fort, c'est de recroiser le mot en lisant. Ruzera et « 📎 Ta phrase » vont dans ce sens.</source>
        <translation>Что известно о запоминании языков: интервальное повторение работает, фраза в контексте лучше отдельного слова, а сильнее всего — снова встретить слово при чтении. Повторение и «📎 Твоя фраза» построены именно на этом.</translation>
    </message>
    <message>
        <source>Ranger mes ☆ par thème avec l'IA</source>
        <translation>Разложить мои ☆ по темам с помощью ИИ</translation>
    </message>
    <message>
        <source>Tous les thèmes</source>
        <translation>Все темы</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Vie quotidienne</source>
        <translation>Повседневная жизнь</translation>
    </message>
    <message>
        <source>Nourriture</source>
        <translation>Еда</translation>
    </message>
    <message>
        <source>Travail et affaires</source>
        <translation>Работа и бизнес</translation>
    </message>
    <message>
        <source>Argent et économie</source>
        <translation>Деньги и экономика</translation>
    </message>
    <message>
        <source>Politique et société</source>
        <translation>Политика и общество</translation>
    </message>
    <message>
        <source>Histoire et armée</source>
        <translation>История и армия</translation>
    </message>
    <message>
        <source>Santé et corps</source>
        <translation>Здоровье и тело</translation>
    </message>
    <message>
        <source>Sentiments et relations</source>
        <translation>Чувства и отношения</translation>
    </message>
    <message>
        <source>Voyage et lieux</source>
        <translation>Путешествия и места</translation>
    </message>
    <message>
        <source>Culture et loisirs</source>
        <translation>Культура и досуг</translation>
    </message>
    <message>
        <source>Nature et météo</source>
        <translation>Природа и погода</translation>
    </message>
    <message>
        <source>Sciences et technique</source>
        <translation>Наука и техника</translation>
    </message>
    <message>
        <source>C'est quoi ?</source>
        <translation>Что это?</translation>
    </message>
    <message>
        <source>Expliquer ce que c'est</source>
        <translation>Объяснить, что это</translation>
    </message>
    <message>
        <source>C'est quoi ? Le concept expliqué simplement</source>
        <translation>Что это? Понятие простыми словами</translation>
    </message>
    <message>
        <source>Fermer les orlyns</source>
        <translation>Закрыть пузыри</translation>
    </message>
    <message>
        <source>Raccourci déjà utilisé par une autre app</source>
        <translation>Сочетание уже используется другим приложением</translation>
    </message>
    <message>
        <source>Orlyn ne peut pas l'utiliser. Choisis une autre lettre, ou désactive-le dans Orlyn. Tu peux le changer à tout moment : ⌥K ou Réglages → Général → Raccourcis.</source>
        <translation>Orlyn не может его использовать. Выбери другую букву или отключи его в Orlyn. Изменить можно в любой момент: ⌥K или Настройки → Основные → Сочетания клавиш.</translation>
    </message>
    <message>
        <source>Changer la lettre…</source>
        <translation>Сменить букву…</translation>
    </message>
    <message>
        <source>Désactiver dans Orlyn</source>
        <translation>Отключить в Orlyn</translation>
    </message>
    <message>
        <source>Raccourci désactivé — ⌥K pour le réactiver</source>
        <translation>Сочетание отключено — ⌥K, чтобы снова включить</translation>
    </message>
    <message>
        <source>Déjà utilisé par une autre app : choisis une autre lettre.</source>
        <translation>Уже используется другим приложением: выбери другую букву.</translation>
    </message>
    <message>
        <source>La lettre choisie est déjà prise : Orlyn utilise celle-ci.</source>
        <translation>Выбранная буква уже занята: Orlyn использует эту.</translation>
    </message>
    <message>
        <source>Coche / décoche pour activer un raccourci ; la lettre suit ton clavier (AZERTY, QWERTY…).</source>
        <translation>Отметь или сними галочку, чтобы включить или выключить сочетание; буква следует твоей раскладке (AZERTY, QWERTY…).</translation>
    </message>
    <message>
        <source>Changer ou désactiver un raccourci…</source>
        <translation>Изменить или отключить сочетание…</translation>
    </message>
    <message>
        <source>Afficher :</source>
        <translation>Показывать:</translation>
    </message>
    <message>
        <source>Pinyin / lecture</source>
        <translation>Пиньинь / чтение</translation>
    </message>
    <message>
        <source>Sens</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Tout voir</source>
        <translation>Показать всё</translation>
    </message>
    <message>
        <source>Espace</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Écouter le mot</source>
        <translation>Послушать слово</translation>
    </message>
    <message>
        <source>Sens de la phrase</source>
        <translation>Смысл фразы</translation>
    </message>
    <message>
        <source>Juste relu</source>
        <translation>Только что повторено</translation>
    </message>
    <message>
        <source>Simple lecture, sans note : revient plus tard</source>
        <translation>Просто прочитано, без оценки: вернётся позже</translation>
    </message>
    <message>
        <source>Ma langue</source>
        <translation>Мой язык</translation>
    </message>
    <message>
        <source>Langue de l'app, des définitions et des traductions</source>
        <translation>Язык приложения, определений и переводов</translation>
    </message>
    <message>
        <source>Menus, orlyn, définitions, réponses de l'IA et traductions passent dans cette langue. D'autres langues de traduction peuvent s'ajouter plus bas. Relance Orlyn pour tout mettre à jour.</source>
        <translation>Меню, пузырь, определения, ответы ИИ и переводы переключатся на этот язык. Другие языки перевода можно добавить ниже. Перезапусти Orlyn, чтобы всё обновилось.</translation>
    </message>
    <message>
        <source>C'est quoi</source>
        <translation>Что это</translation>
    </message>
    <message>
        <source>Pour comprendre</source>
        <translation>Чтобы понять</translation>
    </message>
    <message>
        <source>Domaine</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>À relire aujourd'hui</source>
        <translation>К повторению сегодня</translation>
    </message>
    <message>
        <source>À l'aise ?</source>
        <translation>Насколько уверенно?</translation>
    </message>
    <message>
        <source>Touches 1–5 · 0</source>
        <translation>Клавиши 1–5 · 0</translation>
    </message>
    <message>
        <source>Traduction vérifiée ou corrigée</source>
        <translation>Перевод проверен или исправлен</translation>
    </message>
    <message>
        <source>Revérifier le sens avec l'IA</source>
        <translation>Перепроверить значение с ИИ</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Sens du mot</source>
        <translation>Значение слова</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Pas de définition pour</source>
        <translation>Нет определения для</translation>
    </message>
    <message>
        <source>Chine : 1 畝 = 666,7 m²</source>
        <translation>Китай: 1 畝 = 666,7 м²</translation>
    </message>
    <message>
        <source>Taïwan : 1 甲 ≈ 0,97 ha</source>
        <translation>Тайвань: 1 甲 ≈ 0,97 га</translation>
    </message>
    <message>
        <source>Taïwan : 1 台尺 ≈ 30,3 cm</source>
        <translation>Тайвань: 1 台尺 ≈ 30,3 см</translation>
    </message>
    <message>
        <source>Taïwan : 1 台斤 = 600 g ; Chine : 1 斤 = 500 g</source>
        <translation>Тайвань: 1 台斤 = 600 г; Китай: 1 斤 = 500 г</translation>
    </message>
    <message>
        <source>Taïwan : 1 兩 = 37,5 g ; Chine : 50 g</source>
        <translation>Тайвань: 1 兩 = 37,5 г; Китай: 50 г</translation>
    </message>
    <message>
        <source>une place assise</source>
        <translation>сидячее место</translation>
    </message>
    <message>
        <source>une chambre</source>
        <translation>комната</translation>
    </message>
    <message>
        <source>un studio</source>
        <translation>квартира-студия</translation>
    </message>
    <message>
        <source>un appartement familial</source>
        <translation>семейная квартира</translation>
    </message>
    <message>
        <source>un terrain de basket</source>
        <translation>баскетбольная площадка</translation>
    </message>
    <message>
        <source>un terrain de foot</source>
        <translation>футбольное поле</translation>
    </message>
    <message>
        <source>un petit village</source>
        <translation>маленькая деревня</translation>
    </message>
    <message>
        <source>un doigt</source>
        <translation>палец</translation>
    </message>
    <message>
        <source>une règle d'écolier</source>
        <translation>школьная линейка</translation>
    </message>
    <message>
        <source>une personne</source>
        <translation>человек</translation>
    </message>
    <message>
        <source>une voiture</source>
        <translation>машина</translation>
    </message>
    <message>
        <source>12 minutes à pied</source>
        <translation>12 минут пешком</translation>
    </message>
    <message>
        <source>une heure de voiture</source>
        <translation>час на машине</translation>
    </message>
    <message>
        <source>un œuf</source>
        <translation>яйцо</translation>
    </message>
    <message>
        <source>une pomme</source>
        <translation>яблоко</translation>
    </message>
    <message>
        <source>une grande bouteille d'eau</source>
        <translation>большая бутылка воды</translation>
    </message>
    <message>
        <source>un seau d'eau</source>
        <translation>ведро воды</translation>
    </message>
    <message>
        <source>un adulte</source>
        <translation>взрослый</translation>
    </message>
    <message>
        <source>une cuillère à soupe</source>
        <translation>столовая ложка</translation>
    </message>
    <message>
        <source>un verre</source>
        <translation>стакан</translation>
    </message>
    <message>
        <source>une grande bouteille</source>
        <translation>большая бутылка</translation>
    </message>
    <message>
        <source>un seau</source>
        <translation>ведро</translation>
    </message>
    <message>
        <source>une baignoire</source>
        <translation>ванна</translation>
    </message>
    <message>
        <source>de</source>
        <translation>из</translation>
    </message>
    <message>
        <source>3 — moyen : même rythme</source>
        <translation>3 — средне: тот же ритм</translation>
    </message>
    <message>
        <source>4 — à l'aise : étape suivante</source>
        <translation>4 — уверенно: следующий шаг</translation>
    </message>
    <message>
        <source>5 — très à l'aise : deux étapes d'un coup</source>
        <translation>5 — очень уверенно: сразу два шага вперёд</translation>
    </message>
    <message>
        <source>Accessibilité : autorisée</source>
        <translation>Универсальный доступ: разрешено</translation>
    </message>
    <message>
        <source>Accessibilité : pas encore autorisée</source>
        <translation>Универсальный доступ: ещё не разрешено</translation>
    </message>
    <message>
        <source>Ajoute ta clé ChatGPT (OpenAI) dans Réglages → IA.</source>
        <translation>Добавь свой ключ ChatGPT (OpenAI) в Настройках → ИИ.</translation>
    </message>
    <message>
        <source>Ajoute ta clé Claude dans Réglages → IA.</source>
        <translation>Добавь свой ключ Claude в Настройках → ИИ.</translation>
    </message>
    <message>
        <source>Aucun mot chinois trouvé.</source>
        <translation>Китайских слов не найдено.</translation>
    </message>
    <message>
        <source>Aucun texte sélectionné.</source>
        <translation>Текст не выделен.</translation>
    </message>
    <message>
        <source>Aucune phrase pour ce choix.</source>
        <translation>Нет фраз для этого выбора.</translation>
    </message>
    <message>
        <source>Avec la touche maintenue</source>
        <translation>При удержании клавиши</translation>
    </message>
    <message>
        <source>Orlyn a besoin de l'accès « Accessibilité » (Réglages).</source>
        <translation>Orlyn нужно разрешение «Универсальный доступ» (Настройки).</translation>
    </message>
    <message>
        <source>Orlyn activée</source>
        <translation>Orlyn включён</translation>
    </message>
    <message>
        <source>Change le classement, le type, l'œuvre ou le thème.</source>
        <translation>Измени сортировку, тип, произведение или тему.</translation>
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
        <translation>API-ключ</translation>
    </message>
    <message>
        <source>Clé enregistrée</source>
        <translation>Ключ сохранён</translation>
    </message>
    <message>
        <source>Dictionnaire en cours de chargement… réessaie dans une seconde.</source>
        <translation>Словарь загружается… попробуй через секунду.</translation>
    </message>
    <message>
        <source>Délai avant la orlyn :</source>
        <translation>Задержка перед пузырём:</translation>
    </message>
    <message>
        <source>Enregistrement de l'écran : autorisé</source>
        <translation>Запись экрана: разрешено</translation>
    </message>
    <message>
        <source>Hauteur maximale :</source>
        <translation>Максимальная высота:</translation>
    </message>
    <message>
        <source>Hauteur minimale :</source>
        <translation>Минимальная высота:</translation>
    </message>
    <message>
        <source>au plus juste</source>
        <translation>впритык</translation>
    </message>
    <message>
        <source>La orlyn grandit toute seule pour tout montrer, entre ces deux hauteurs.</source>
        <translation>Пузырь сам увеличивается, чтобы всё показать, в пределах этих двух высот.</translation>
    </message>
    <message>
        <source>Largeur :</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Le service a refusé la demande :</source>
        <translation>Сервис отклонил запрос:</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Pas de connexion internet ou service injoignable.</source>
        <translation>Нет подключения к интернету, или сервис недоступен.</translation>
    </message>
    <message>
        <source>Prête.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Réglages de Orlyn</source>
        <translation>Настройки Orlyn</translation>
    </message>
    <message>
        <source>Réponse vide.</source>
        <translation>Пустой ответ.</translation>
    </message>
    <message>
        <source>Taille du texte :</source>
        <translation>Размер текста:</translation>
    </message>
    <message>
        <source>Tout afficher</source>
        <translation>Показать всё</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Un fichier de données était illisible ; une copie a été gardée :</source>
        <translation>Не удалось прочитать файл данных; копия сохранена:</translation>
    </message>
    <message>
        <source>Wikipédia</source>
        <translation>Википедия</translation>
    </message>
    <message>
        <source>de l'écran</source>
        <translation>экрана</translation>
    </message>
    <message>
        <source>erreur</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>ou clic sur l'icône</source>
        <translation>или клик по значку</translation>
    </message>
    <message>
        <source>passé</source>
        <translation>прошедшее</translation>
    </message>
    <message>
        <source>présent</source>
        <translation>настоящее</translation>
    </message>
    <message>
        <source>une zone de l'écran</source>
        <translation>область экрана</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>Системная</translation>
    </message>
    <message>
        <source>Jaune (Zhongwen)</source>
        <translation>Жёлтая (Zhongwen)</translation>
    </message>
    <message>
        <source>Blanc</source>
        <translation>Белая</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Bleu nuit</source>
        <translation>Тёмно-синяя</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>Présent</source>
        <translation>Настоящее время</translation>
    </message>
    <message>
        <source>Passé composé</source>
        <translation>Сложное прошедшее (passé composé)</translation>
    </message>
    <message>
        <source>Imparfait</source>
        <translation>Имперфект</translation>
    </message>
    <message>
        <source>Futur</source>
        <translation>Будущее время</translation>
    </message>
    <message>
        <source>Conditionnel</source>
        <translation>Условное наклонение</translation>
    </message>
    <message>
        <source>Subjonctif</source>
        <translation>Сослагательное наклонение</translation>
    </message>
    <message>
        <source>Passé simple</source>
        <translation>Простое прошедшее (passé simple)</translation>
    </message>
    <message>
        <source>Impératif</source>
        <translation>Повелительное наклонение</translation>
    </message>
    <message>
        <source>Participes</source>
        <translation>Причастия</translation>
    </message>
    <message>
        <source>Prétérit</source>
        <translation>Прошедшее простое</translation>
    </message>
    <message>
        <source>Forme progressive</source>
        <translation>Длительная форма</translation>
    </message>
    <message>
        <source>contraction</source>
        <translation>слитная форма</translation>
    </message>
    <message>
        <source>j</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>Termes</source>
        <translation>Термины</translation>
    </message>
    <message>
        <source>Origine</source>
        <translation>Происхождение</translation>
    </message>
    <message>
        <source>Grammaire</source>
        <translation>Грамматика</translation>
    </message>
    <message>
        <source>Nuance</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>Sens littéral</source>
        <translation>Буквальный смысл</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Родственные слова</translation>
    </message>
    <message>
        <source>Ici</source>
        <translation>Здесь</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>Пример</translation>
    </message>
    <message>
        <source>Le sens dans cette phrase, la structure, l'expression</source>
        <translation>Значение в этой фразе, структура, выражение</translation>
    </message>
    <message>
        <source>Racines, composants, étymologie</source>
        <translation>Корни, компоненты, этимология</translation>
    </message>
    <message>
        <source>Traduire en :</source>
        <translation>Перевести на:</translation>
    </message>
    <message>
        <source>Choisis une langue ci-dessus.</source>
        <translation>Выбери язык выше.</translation>
    </message>
    <message>
        <source>Joindre ce que Orlyn a fait ces 3 dernières minutes</source>
        <translation>Приложить, что Orlyn делал за последние 3 минуты</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>(rien pour l'instant)</source>
        <translation>(пока ничего)</translation>
    </message>
    <message>
        <source>Journal des 3 dernières minutes</source>
        <translation>Журнал за последние 3 минуты</translation>
    </message>
    <message>
        <source>Envoyer une fois par semaine des statistiques anonymes (version, langues, compteurs — jamais un mot ni une phrase)</source>
        <translation>Раз в неделю отправлять анонимную статистику (версия, языки, счётчики — никогда ни слова, ни фразы)</translation>
    </message>
    <message>
        <source>Pour savoir combien de personnes utilisent Orlyn, dans quels pays et pour quelles langues.</source>
        <translation>Чтобы знать, сколько людей пользуются Orlyn, в каких странах и для каких языков.</translation>
    </message>
    <message>
        <source>Ce modèle n'existe plus chez le fournisseur : choisis-en un autre dans Réglages → IA → Modèles.</source>
        <translation>Эта модель больше не доступна у поставщика: выбери другую в Настройках → ИИ → Модели.</translation>
    </message>
    <message>
        <source>Modèle IA mis à jour :</source>
        <translation>Модель ИИ обновлена:</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Модели</translation>
    </message>
    <message>
        <source>Charger la liste</source>
        <translation>Загрузить список</translation>
    </message>
    <message>
        <source>Liste indisponible : vérifie la clé et la connexion.</source>
        <translation>Список недоступен: проверь ключ и подключение.</translation>
    </message>
    <message>
        <source>an</source>
        <translation>г.</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>или</translation>
    </message>
    <message>
        <source>Chercher</source>
        <translation>Искать</translation>
    </message>
    <message>
        <source>Toutes les langues</source>
        <translation>Все языки</translation>
    </message>
    <message>
        <source>%d mots vus</source>
        <translation>Встречено слов: %d</translation>
    </message>
    <message>
        <source>Exporter CSV</source>
        <translation>Экспорт CSV</translation>
    </message>
    <message>
        <source>Jours</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Première fois</source>
        <translation>Первый раз</translation>
    </message>
    <message>
        <source>Un mot compte comme « vu » quand sa orlyn est restée affichée au moins 1,2 seconde ; un jour = une fois.</source>
        <translation>Слово считается «встреченным», когда его пузырь оставался на экране не меньше 1,2 секунды; один день = один раз.</translation>
    </message>
    <message>
        <source>Exporté</source>
        <translation>Экспортировано</translation>
    </message>
    <message>
        <source>Vus</source>
        <translation>Встречено</translation>
    </message>
    <message>
        <source>Ouvrir la fiche complète</source>
        <translation>Открыть полную карточку</translation>
    </message>
    <message>
        <source>rien pour l'instant</source>
        <translation>пока ничего</translation>
    </message>
    <message>
        <source>%d questions</source>
        <translation>Вопросов: %d</translation>
    </message>
    <message>
        <source>IA aujourd'hui</source>
        <translation>ИИ сегодня</translation>
    </message>
    <message>
        <source>IA ce mois-ci</source>
        <translation>ИИ в этом месяце</translation>
    </message>
    <message>
        <source>IA le mois dernier</source>
        <translation>ИИ в прошлом месяце</translation>
    </message>
    <message>
        <source>Ce que tu consommes (estimation)</source>
        <translation>Твои расходы (оценка)</translation>
    </message>
    <message>
        <source>Ce mois-ci</source>
        <translation>В этом месяце</translation>
    </message>
    <message>
        <source>Le mois dernier</source>
        <translation>В прошлом месяце</translation>
    </message>
    <message>
        <source>Calculé avec les prix publics des fournisseurs, à partir de ce que chaque réponse indique. Le chiffre exact est sur leur site.</source>
        <translation>Рассчитано по публичным ценам поставщиков на основе данных каждого ответа. Точная сумма — на их сайте.</translation>
    </message>
    <message>
        <source>J'apprends</source>
        <translation>Я учу</translation>
    </message>
    <message>
        <source>Orlyn traduit seulement vers</source>
        <translation>Orlyn переводит только на</translation>
    </message>
    <message>
        <source>Tes langues</source>
        <translation>Твои языки</translation>
    </message>
    <message>
        <source>Mots avec %@</source>
        <translation>Слова с %@</translation>
    </message>
    <message>
        <source>Les mots du dictionnaire qui contiennent ce caractère, les plus courants d'abord</source>
        <translation>Слова из словаря, содержащие этот иероглиф, — сначала самые частые</translation>
    </message>
    <message>
        <source>Aucun autre mot dans le dictionnaire.</source>
        <translation>Других слов в словаре нет.</translation>
    </message>
    <message>
        <source>Ouvrir la fiche</source>
        <translation>Открыть карточку</translation>
    </message>
    <message>
        <source>Tout voir (%d)</source>
        <translation>Показать все (%d)</translation>
    </message>
    <message>
        <source>Décoche une langue que tu n'étudies pas : Orlyn ne la lit plus et ne traduit plus vers elle (sauf si c'est ta langue).</source>
        <translation>Сними галочку с языка, который не учишь: Orlyn больше не будет его читать и переводить на него (если это не твой язык).</translation>
    </message>
    <message>
        <source>Barre du haut : la glisser déplace la orlyn. Une orlyn de zone (⌃⌥A) déplacée reste affichée.</source>
        <translation>Верхняя полоса: перетаскивай её, чтобы переместить пузырь. Перемещённый пузырь области (⌃⌥A) остаётся на экране.</translation>
    </message>
    <message>
        <source>Œuvre reconnue :</source>
        <translation>Произведение распознано:</translation>
    </message>
    <message>
        <source>reconnue</source>
        <translation>распознано</translation>
    </message>
    <message>
        <source>Traduite avec le sens choisi pour le mot</source>
        <translation>Переведено с учётом выбранного значения слова</translation>
    </message>
    <message>
        <source>Autres sens</source>
        <translation>Другие значения</translation>
    </message>
    <message>
        <source>Gardée</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Masquer les sous-titres</source>
        <translation>Скрыть субтитры</translation>
    </message>
    <message>
        <source>Révéler (simple cadre)</source>
        <translation>Показать (просто рамка)</translation>
    </message>
    <message>
        <source>Verre dépoli</source>
        <translation>Матовое стекло</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>Чёрная</translation>
    </message>
    <message>
        <source>1 ligne · toute la largeur</source>
        <translation>1 строка · на всю ширину</translation>
    </message>
    <message>
        <source>2 lignes · toute la largeur</source>
        <translation>2 строки · на всю ширину</translation>
    </message>
    <message>
        <source>1 ligne · au centre</source>
        <translation>1 строка · по центру</translation>
    </message>
    <message>
        <source>2 lignes · au centre</source>
        <translation>2 строки · по центру</translation>
    </message>
    <message>
        <source>Remettre à sa place</source>
        <translation>Вернуть на место</translation>
    </message>
    <message>
        <source>Lire la ligne dessous</source>
        <translation>Прочитать строку под ней</translation>
    </message>
    <message>
        <source>Fermer la bande</source>
        <translation>Закрыть полосу</translation>
    </message>
    <message>
        <source>Aucun sous-titre lu sous la bande.</source>
        <translation>Под полосой не найдено субтитров.</translation>
    </message>
    <message>
        <source>Clic : lire la ligne dessous · Glisser : déplacer · Bords : taille · Clic droit : options</source>
        <translation>Клик: прочитать строку под ней · Перетаскивание: переместить · Края: размер · Правый клик: параметры</translation>
    </message>
    <message>
        <source>Lecture…</source>
        <translation>Чтение…</translation>
    </message>
    <message>
        <source>clic : lire · survol : voir</source>
        <translation>клик: прочитать · наведение: посмотреть</translation>
    </message>
    <message>
        <source>Bande sous-titres</source>
        <translation>Полоса субтитров</translation>
    </message>
    <message>
        <source>Bande sous-titres (masquer / lire)</source>
        <translation>Полоса субтитров (скрыть / прочитать)</translation>
    </message>
    <message>
        <source>Bouton de la souris</source>
        <translation>Кнопка мыши</translation>
    </message>
    <message>
        <source>Bouton du milieu</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Bouton latéral (arrière)</source>
        <translation>Боковая кнопка (назад)</translation>
    </message>
    <message>
        <source>Bouton latéral (avant)</source>
        <translation>Боковая кнопка (вперёд)</translation>
    </message>
    <message>
        <source>Aucun (raccourci seulement)</source>
        <translation>Нет (только сочетание клавиш)</translation>
    </message>
    <message>
        <source>La bande</source>
        <translation>Полоса</translation>
    </message>
    <message>
        <source>Masque les sous-titres</source>
        <translation>Скрывает субтитры</translation>
    </message>
    <message>
        <source>Les révèle (simple cadre)</source>
        <translation>Показывает их (просто рамка)</translation>
    </message>
    <message>
        <source>Noire (au lieu du verre dépoli)</source>
        <translation>Чёрная (вместо матового стекла)</translation>
    </message>
    <message>
        <source>Afficher / cacher la bande</source>
        <translation>Показать / скрыть полосу</translation>
    </message>
    <message>
        <source>Pose la bande sur les sous-titres d'une vidéo (YouTube, Netflix, VLC, plein écran compris). Glisser : déplacer · bords : taille (gardée pour chaque écran) · survol : coup d'œil · clic : Orlyn lit la ligne et la traduit · clic droit : tailles prêtes et options.</source>
        <translation>Положи полосу на субтитры видео (YouTube, Netflix, VLC, в том числе в полноэкранном режиме). Перетаскивание: переместить · края: размер (запоминается для каждого экрана) · наведение: взглянуть · клик: Orlyn читает строку и переводит её · правый клик: готовые размеры и параметры.</translation>
    </message>
    <message>
        <source>Raccourci :</source>
        <translation>Сочетание клавиш:</translation>
    </message>
    <message>
        <source>sens n° %d, gardé avec cette phrase</source>
        <translation>значение № %d, сохранено с этой фразой</translation>
    </message>
    <message>
        <source>phrase ajoutée pour Ruzera</source>
        <translation>фраза добавлена в Повторение</translation>
    </message>
    <message>
        <source>Avancé : mes unités et ma monnaie</source>
        <translation>Дополнительно: мои единицы и валюта</translation>
    </message>
    <message>
        <source>Mes unités</source>
        <translation>Мои единицы</translation>
    </message>
    <message>
        <source>Automatique (selon ma langue)</source>
        <translation>Автоматически (по моему языку)</translation>
    </message>
    <message>
        <source>Métriques (m, kg, °C)</source>
        <translation>Метрические (м, кг, °C)</translation>
    </message>
    <message>
        <source>Impériales (ft, lb, °F)</source>
        <translation>Имперские (ft, lb, °F)</translation>
    </message>
    <message>
        <source>Métriques + impériales</source>
        <translation>Метрические + имперские</translation>
    </message>
    <message>
        <source>Métriques + unités de Taïwan (坪, 台斤)</source>
        <translation>Метрические + тайваньские (坪, 台斤)</translation>
    </message>
    <message>
        <source>Métriques + unités chinoises (斤, 亩)</source>
        <translation>Метрические + китайские (斤, 亩)</translation>
    </message>
    <message>
        <source>Ma monnaie</source>
        <translation>Моя валюта</translation>
    </message>
    <message>
        <source>Un prix vu à l'écran (300 元, 39 €, $12…) est converti dans ta monnaie, au taux du jour. Hors ligne : le dernier taux connu.</source>
        <translation>Цена на экране (300 元, 39 €, $12…) пересчитывается в твою валюту по сегодняшнему курсу. Офлайн — по последнему известному курсу.</translation>
    </message>
    <message>
        <source>€ euro</source>
        <translation>€ евро</translation>
    </message>
    <message>
        <source>$ dollar US</source>
        <translation>$ доллар США</translation>
    </message>
    <message>
        <source>¥ yuan (Chine)</source>
        <translation>¥ юань (Китай)</translation>
    </message>
    <message>
        <source>NT$ dollar de Taïwan</source>
        <translation>NT$ тайваньский доллар</translation>
    </message>
    <message>
        <source>HK$ dollar de Hong Kong</source>
        <translation>HK$ гонконгский доллар</translation>
    </message>
    <message>
        <source>円 yen</source>
        <translation>円 иена</translation>
    </message>
    <message>
        <source>£ livre sterling</source>
        <translation>£ фунт стерлингов</translation>
    </message>
    <message>
        <source>฿ baht</source>
        <translation>฿ бат</translation>
    </message>
    <message>
        <source>₽ rouble</source>
        <translation>₽ рубль</translation>
    </message>
    <message>
        <source>₩ won</source>
        <translation>₩ вона</translation>
    </message>
    <message>
        <source>franc suisse</source>
        <translation>швейцарский франк</translation>
    </message>
    <message>
        <source>C$ dollar canadien</source>
        <translation>C$ канадский доллар</translation>
    </message>
    <message>
        <source>A$ dollar australien</source>
        <translation>A$ австралийский доллар</translation>
    </message>
    <message>
        <source>S$ dollar de Singapour</source>
        <translation>S$ сингапурский доллар</translation>
    </message>
    <message>
        <source>Le chinois</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Le thaï</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>Le russe</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>se lit en maintenant la touche</source>
        <translation>читается при удержании клавиши</translation>
    </message>
    <message>
        <source>n'est pas dans « Tes langues » : Réglages → Langues</source>
        <translation>нет в «Твоих языках»: Настройки → Языки</translation>
    </message>
    <message>
        <source>%d mots ont changé de couleur</source>
        <translation>Слов сменили цвет: %d</translation>
    </message>
    <message>
        <source>Astuces selon la couleur</source>
        <translation>Подсказки по цвету</translation>
    </message>
    <message>
        <source>🟠 🟡 : pinyin et sens cachés · 🟢 🔵 : phrase à trou ou écoute d'abord</source>
        <translation>🟠 🟡: пиньинь и значение скрыты · 🟢 🔵: фраза с пропуском или сначала прослушивание</translation>
    </message>
    <message>
        <source>Jeter</source>
        <translation>Выбросить</translation>
    </message>
    <message>
        <source>Ne plus revoir ce mot : je le connais, ou il n'est pas utile</source>
        <translation>Больше не показывать это слово: я его знаю или оно бесполезно</translation>
    </message>
    <message>
        <source>Je le connais</source>
        <translation>Я его знаю</translation>
    </message>
    <message>
        <source>Pas utile : sortir de la révision</source>
        <translation>Бесполезно: убрать из повторения</translation>
    </message>
    <message>
        <source>Phrase coupée</source>
        <translation>Фраза разделена</translation>
    </message>
    <message>
        <source>Mot sorti de la révision</source>
        <translation>Слово убрано из повторения</translation>
    </message>
    <message>
        <source>1 — raté : revient dans 10 minutes, une couleur en moins</source>
        <translation>1 — ошибка: вернётся через 10 минут, на один цвет ниже</translation>
    </message>
    <message>
        <source>2 — pas très à l'aise : revient demain, une couleur en moins</source>
        <translation>2 — не очень уверенно: вернётся завтра, на один цвет ниже</translation>
    </message>
    <message>
        <source>Écoute, comprends, puis Espace pour voir la phrase</source>
        <translation>Послушай, пойми, затем нажми Пробел, чтобы увидеть фразу</translation>
    </message>
    <message>
        <source>Clique entre deux mots pour couper (✂︎ = conseillé) :</source>
        <translation>Нажми между двумя словами, чтобы разделить (✂︎ = рекомендуется):</translation>
    </message>
    <message>
        <source>Couper ici</source>
        <translation>Разделить здесь</translation>
    </message>
    <message>
        <source>Couper la phrase</source>
        <translation>Разделить фразу</translation>
    </message>
    <message>
        <source>Phrase trop longue : la couper en deux cartes plus faciles</source>
        <translation>Фраза слишком длинная: разделить её на две карточки попроще</translation>
    </message>
    <message>
        <source>nouveau</source>
        <translation>новое</translation>
    </message>
    <message>
        <source>fragile</source>
        <translation>непрочное</translation>
    </message>
    <message>
        <source>en cours</source>
        <translation>в процессе</translation>
    </message>
    <message>
        <source>ça vient</source>
        <translation>получается</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>прочное</translation>
    </message>
    <message>
        <source>acquis</source>
        <translation>выучено</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 мин</translation>
    </message>
    <message>
        <source>demain</source>
        <translation>завтра</translation>
    </message>
    <message>
        <source>dans %d j</source>
        <translation>через %d дн.</translation>
    </message>
    <message>
        <source>longue</source>
        <translation>длинная</translation>
    </message>
    <message>
        <source>Wiktionnaire</source>
        <translation>Викисловарь</translation>
    </message>
    <message>
        <source>Déjà gardé : la catégorie sera remplacée.</source>
        <translation>Уже сохранено: категория будет заменена.</translation>
    </message>
    <message>
        <source>catégorie (ex. sport, cuisine, travail)</source>
        <translation>категория (напр. спорт, кухня, работа)</translation>
    </message>
    <message>
        <source>Garder</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Gardé</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Rien pour l'instant.</source>
        <translation>Пока ничего.</translation>
    </message>
    <message>
        <source>Autres traductions</source>
        <translation>Другие переводы</translation>
    </message>
    <message>
        <source>%@, par l'anglais</source>
        <translation>%@, через английский</translation>
    </message>
    <message>
        <source>Verre (translucide, clair ou sombre comme le bureau)</source>
        <translation>Стекло (полупрозрачное, светлое или тёмное, как рабочий стол)</translation>
    </message>
    <message>
        <source>Rouvre la phrase pour garder ce mot</source>
        <translation>Открой фразу снова, чтобы сохранить это слово</translation>
    </message>
    <message>
        <source>Déjà gardé</source>
        <translation>Уже сохранено</translation>
    </message>
    <message>
        <source>Gardé dans Mes mots</source>
        <translation>Сохранено в «Мои слова»</translation>
    </message>
    <message>
        <source>Morceaux</source>
        <translation>Части</translation>
    </message>
    <message>
        <source>Plus petits morceaux</source>
        <translation>Более мелкие части</translation>
    </message>
    <message>
        <source>Garder ce morceau dans mes mots</source>
        <translation>Сохранить эту часть в «Мои слова»</translation>
    </message>
    <message>
        <source>Garder le texte avec cette traduction</source>
        <translation>Сохранить текст с этим переводом</translation>
    </message>
    <message>
        <source>élément de mot</source>
        <translation>часть слова</translation>
    </message>
    <message>
        <source>Exemples :</source>
        <translation>Примеры:</translation>
    </message>
    <message>
        <source>La phrase où tu as trouvé le mot : affichée, ou cachée jusqu'au clic</source>
        <translation>Фраза, где встретилось слово: показана или скрыта до клика</translation>
    </message>
    <message>
        <source>Clic sur la carte : l'étape suivante (contexte, pinyin, sens…)</source>
        <translation>Клик по карточке: следующий шаг (контекст, пиньинь, значение…)</translation>
    </message>
    <message>
        <source>Carte révisée en avance : 3, 4 et 5 gardent sa couleur (c'est le temps entre deux bonnes réponses qui la fait monter).</source>
        <translation>Карточка повторена досрочно: 3, 4 и 5 сохраняют её цвет (цвет растёт за счёт времени между двумя правильными ответами).</translation>
    </message>
    <message>
        <source>Sous chaque bouton : quand la carte reviendra.</source>
        <translation>Под каждой кнопкой: когда карточка вернётся.</translation>
    </message>
    <message>
        <source>Clic sur la carte = étape suivante</source>
        <translation>Клик по карточке = следующий шаг</translation>
    </message>
    <message>
        <source>%d cartes attendent les jours suivants (40 anciennes + 10 nouvelles par jour au plus).</source>
        <translation>Карточек отложено на следующие дни: %d (не больше 40 старых + 10 новых в день).</translation>
    </message>
    <message>
        <source>contexte caché : clic sur la carte</source>
        <translation>контекст скрыт: клик по карточке</translation>
    </message>
    <message>
        <source>Tri éclair</source>
        <translation>Быстрая сортировка</translation>
    </message>
    <message>
        <source>%d triés · %d restants</source>
        <translation>разобрано: %d · осталось: %d</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Je connais</source>
        <translation>Знаю</translation>
    </message>
    <message>
        <source>À apprendre</source>
        <translation>Учить</translation>
    </message>
    <message>
        <source>Pas utile</source>
        <translation>Бесполезно</translation>
    </message>
    <message>
        <source>« À apprendre » : le mot passe en tête des nouvelles cartes (10 par jour). « Je connais » : il ne revient que dans un an.</source>
        <translation>«Учить»: слово встаёт в начало новых карточек (10 в день). «Знаю»: оно вернётся только через год.</translation>
    </message>
    <message>
        <source>Tous les nouveaux mots sont triés.</source>
        <translation>Все новые слова разобраны.</translation>
    </message>
    <message>
        <source>Revenir à Ruzera</source>
        <translation>Вернуться к Повторению</translation>
    </message>
    <message>
        <source>forme du dictionnaire</source>
        <translation>словарная форма</translation>
    </message>
    <message>
        <source>Si c'est de l'argent (£)</source>
        <translation>Если это деньги (£)</translation>
    </message>
    <message>
        <source>Orlyn est prête.</source>
        <translation>Orlyn готов.</translation>
    </message>
    <message>
        <source>Survole un mot, n'importe où : la orlyn s'ouvre.</source>
        <translation>Наведи курсор на любое слово где угодно: откроется пузырь.</translation>
    </message>
    <message>
        <source>allume ou éteint Orlyn</source>
        <translation>включает или выключает Orlyn</translation>
    </message>
    <message>
        <source>Le reste se découvre en lisant. Orlyn te proposera le guide de temps en temps.</source>
        <translation>Остальное откроешь по ходу чтения. Orlyn будет иногда предлагать руководство.</translation>
    </message>
    <message>
        <source>Voir le guide</source>
        <translation>Открыть руководство</translation>
    </message>
    <message>
        <source>Fermer la orlyn (sauf orlyn épinglée). Le clic ne touche pas ce qui est dessous.</source>
        <translation>Закрыть пузырь (кроме закреплённого). Клик не затрагивает то, что под ним.</translation>
    </message>
    <message>
        <source>Clic droit</source>
        <translation>Правый клик</translation>
    </message>
    <message>
        <source>Garder le mot (★) : clic droit sur la orlyn, ou tap à deux doigts sur le pavé</source>
        <translation>Сохранить слово (★): правый клик по пузырю или касание двумя пальцами на трекпаде</translation>
    </message>
    <message>
        <source>Phrase à trou</source>
        <translation>Фраза с пропуском</translation>
    </message>
    <message>
        <source>Montrer la phrase où tu as trouvé le mot, avec un trou à la place du caractère</source>
        <translation>Показывать фразу, где встретилось слово, с пропуском вместо иероглифа</translation>
    </message>
    <message>
        <source>Je note moi-même</source>
        <translation>Оценивать вручную</translation>
    </message>
    <message>
        <source>Décoché : Orlyn note à ta place (juste = Bien, faux = À revoir) et tu passes au suivant d'une touche.</source>
        <translation>Галочка снята: Orlyn оценивает за тебя (верно = Хорошо, неверно = Снова), и ты переходишь к следующему одной клавишей.</translation>
    </message>
    <message>
        <source>Je ne sais pas du tout</source>
        <translation>Совсем не знаю</translation>
    </message>
    <message>
        <source>Pas grave, la voilà :</source>
        <translation>Ничего страшного, вот ответ:</translation>
    </message>
    <message>
        <source>Noté :</source>
        <translation>Оценка:</translation>
    </message>
    <message>
        <source>Voir %d de plus</source>
        <translation>Показать ещё %d</translation>
    </message>
    <message>
        <source>Ouvrir le tableau de mes mots…</source>
        <translation>Открыть таблицу моих слов…</translation>
    </message>
    <message>
        <source>30 lignes à la fois, tri par colonne, fiche d'un mot en cliquant dessus.</source>
        <translation>30 строк за раз, сортировка по столбцу, карточка слова по клику.</translation>
    </message>
    <message>
        <source>Les 10 derniers mots gardés</source>
        <translation>10 последних сохранённых слов</translation>
    </message>
    <message>
        <source>Sans catégorie</source>
        <translation>Без категории</translation>
    </message>
    <message>
        <source>Source inconnue</source>
        <translation>Источник неизвестен</translation>
    </message>
    <message>
        <source>Récents</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Par #</source>
        <translation>По #</translation>
    </message>
    <message>
        <source>Par source</source>
        <translation>По источнику</translation>
    </message>
    <message>
        <source>Orlyn éteinte</source>
        <translation>Orlyn выключен</translation>
    </message>
    <message>
        <source>(⌥X allume ou éteint)</source>
        <translation>(⌥X включает или выключает)</translation>
    </message>
    <message>
        <source>Lire</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Garder le mot affiché</source>
        <translation>Сохранить показанное слово</translation>
    </message>
    <message>
        <source>Garder le texte surligné</source>
        <translation>Сохранить выделенный текст</translation>
    </message>
    <message>
        <source>Garder le texte surligné (avec une catégorie)</source>
        <translation>Сохранить выделенный текст (с категорией)</translation>
    </message>
    <message>
        <source>Ruzera…</source>
        <translation>Повторение…</translation>
    </message>
    <message>
        <source>à relire</source>
        <translation>к повторению</translation>
    </message>
    <message>
        <source>Mes surlignés…</source>
        <translation>Мои выделения…</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Surlignés</source>
        <translation>Выделения</translation>
    </message>
    <message>
        <source>surlignés</source>
        <translation>выделения</translation>
    </message>
    <message>
        <source>Aucun surligné ici.</source>
        <translation>Здесь нет выделений.</translation>
    </message>
    <message>
        <source>Garder ce surlignage</source>
        <translation>Сохранить это выделение</translation>
    </message>
    <message>
        <source>Surligne d'abord un texte, puis ⌥D</source>
        <translation>Сначала выдели текст, затем нажми ⌥D</translation>
    </message>
    <message>
        <source>Tes textes surlignés et gardés avec ⌥D (surligne un texte dans n'importe quelle app, puis ⌥D).</source>
        <translation>Твои выделенные тексты, сохранённые через ⌥D (выдели текст в любом приложении, затем нажми ⌥D).</translation>
    </message>
    <message>
        <source>⌥D garde un texte surligné (Réglages → 📌 Surlignés).</source>
        <translation>⌥D сохраняет выделенный текст (Настройки → 📌 Выделения).</translation>
    </message>
    <message>
        <source>Ouvrir dans Mes mots…</source>
        <translation>Открыть в «Мои слова»…</translation>
    </message>
    <message>
        <source>C'est la bonne traduction : la mettre en premier et garder le mot (c'est celle de Ruzera)</source>
        <translation>Это правильный перевод: поставить его первым и сохранить слово (он используется в Повторении)</translation>
    </message>
    <message>
        <source>Traduction secondaire : la mettre en premier et garder le mot</source>
        <translation>Второстепенный перевод: поставить его первым и сохранить слово</translation>
    </message>
    <message>
        <source>Pour avoir une clé Claude :
1. Crée un compte sur la console d'Anthropic.
2. Ajoute du crédit (Billing).
3. Crée une clé (API Keys → Create Key).
4. Copie la clé et colle-la ici.</source>
        <translation>Как получить ключ Claude:
1. Создай аккаунт в консоли Anthropic.
2. Пополни баланс (Billing).
3. Создай ключ (API Keys → Create Key).
4. Скопируй ключ и вставь его сюда.</translation>
    </message>
    <message>
        <source>Ouvrir la console d'Anthropic</source>
        <translation>Открыть консоль Anthropic</translation>
    </message>
    <message>
        <source>Pour avoir une clé ChatGPT :
1. Crée un compte sur la plateforme d'OpenAI.
2. Ajoute du crédit (Billing).
3. Crée une clé (API keys → Create new secret key).
4. Copie la clé et colle-la ici.</source>
        <translation>Как получить ключ ChatGPT:
1. Создай аккаунт на платформе OpenAI.
2. Пополни баланс (Billing).
3. Создай ключ (API keys → Create new secret key).
4. Скопируй ключ и вставь его сюда.</translation>
    </message>
    <message>
        <source>Ouvrir la plateforme d'OpenAI</source>
        <translation>Открыть платформу OpenAI</translation>
    </message>
    <message>
        <source>Pour avoir une clé DeepSeek :
1. Crée un compte sur la plateforme de DeepSeek.
2. Ajoute du crédit (Top up).
3. Crée une clé (API keys → Create new API key).
4. Copie la clé et colle-la ici.</source>
        <translation>Как получить ключ DeepSeek:
1. Создай аккаунт на платформе DeepSeek.
2. Пополни баланс (Top up).
3. Создай ключ (API keys → Create new API key).
4. Скопируй ключ и вставь его сюда.</translation>
    </message>
    <message>
        <source>Ouvrir la plateforme de DeepSeek</source>
        <translation>Открыть платформу DeepSeek</translation>
    </message>
    <message>
        <source>Un fichier de données est illisible et n'a pas pu être mis de côté ; il ne sera pas modifié :</source>
        <translation>Файл данных не читается, и его не удалось отложить; он не будет изменён:</translation>
    </message>
    <message>
        <source>Les mots gardés ne peuvent pas être enregistrés ; ils restent en mémoire et seront enregistrés dès que possible :</source>
        <translation>Сохранённые слова не удаётся записать; они остаются в памяти и будут записаны, как только это станет возможно:</translation>
    </message>
    <message>
        <source>Le journal des mots ne peut pas être enregistré ; il reste en mémoire et sera enregistré dès que possible :</source>
        <translation>Журнал слов не удаётся записать; он остаётся в памяти и будет записан, как только это станет возможно:</translation>
    </message>
    <message>
        <source>Non enregistré : gardé jusqu'à la fermeture seulement</source>
        <translation>Не сохранено: хранится только до закрытия программы</translation>
    </message>
    <message>
        <source>Définition non enregistrée : gardée jusqu'à la fermeture seulement</source>
        <translation>Определение не сохранено: хранится только до закрытия программы</translation>
    </message>
    <message>
        <source>Les réglages ne peuvent pas être enregistrés ; ils restent en mémoire et seront enregistrés dès que possible :</source>
        <translation>Настройки не удаётся записать; они остаются в памяти и будут записаны, как только это станет возможно:</translation>
    </message>
    <message>
        <source>IA Orlyn</source>
        <translation>ИИ Orlyn</translation>
    </message>
    <message>
        <source>Modèle local, hors ligne</source>
        <translation>Локальная модель, офлайн</translation>
    </message>
    <message>
        <source>Le modèle local n'est pas disponible sur cet ordinateur : choisis Claude ou DeepSeek dans Réglages → IA.</source>
        <translation>Локальная модель недоступна на этом компьютере: выбери Claude или DeepSeek в Настройки → ИИ.</translation>
    </message>
    <message>
        <source>Seulement avec Alt maintenue (le clic du milieu reste libre pour les liens)</source>
        <translation>Только с удержанием Alt (средний клик остаётся свободным для ссылок)</translation>
    </message>
    <message>
        <source>Sous Linux, le clic du milieu colle la sélection et ouvre les liens dans un nouvel onglet : par défaut, le bouton n'agit donc qu'avec Alt maintenue.</source>
        <translation>В Linux средний клик вставляет выделенный текст и открывает ссылки в новой вкладке, поэтому по умолчанию кнопка работает только с удержанием Alt.</translation>
    </message>
    <message>
        <source>%d mot(s) retiré(s)</source>
        <translation>Удалено слов: %d</translation>
    </message>
    <message>
        <source>La révision par cartes arrive bientôt.</source>
        <translation>Повторение по карточкам скоро появится.</translation>
    </message>
    <message>
        <source>Trier les nouveaux mots : 1 je connais · 2 à apprendre · 3 pas utile</source>
        <translation>Разобрать новые слова: 1 знаю · 2 учить · 3 бесполезно</translation>
    </message>
    <message>
        <source>Passage supprimé</source>
        <translation>Фрагмент удалён</translation>
    </message>
    <message>
        <source>Dernière fois</source>
        <translation>Последний раз</translation>
    </message>
    <message>
        <source>Export impossible :</source>
        <translation>Экспорт не удался:</translation>
    </message>
    <message>
        <source>Sons : espeak-ng (GPL)</source>
        <translation>Звуки: espeak-ng (GPL)</translation>
    </message>
    <message>
        <source>3 exemples s'affichent, puis « + d'exemples ». Les traductions absentes du corpus sont faites par le serveur de traduction local.</source>
        <translation>Показываются 3 примера, затем «+ ещё примеры». Переводы, которых нет в корпусе, делает локальный сервер перевода.</translation>
    </message>
    <message>
        <source>Afficher Orlyn dans la barre des tâches</source>
        <translation>Показывать Orlyn на панели задач</translation>
    </message>
    <message>
        <source>Aider Orlyn à s'améliorer ?</source>
        <translation>Помочь Orlyn стать лучше?</translation>
    </message>
    <message>
        <source>Alt maintenue 0,6 s, orlyn ouverte : garder le mot (★)</source>
        <translation>Alt удержан 0,6 с при открытом пузыре: сохранить слово (★)</translation>
    </message>
    <message>
        <source>Automatique (celle du système)</source>
        <translation>Автоматически (системная)</translation>
    </message>
    <message>
        <source>Automatique (icône du programme)</source>
        <translation>Автоматически (значок программы)</translation>
    </message>
    <message>
        <source>Automatique (langue du système)</source>
        <translation>Автоматически (язык системы)</translation>
    </message>
    <message>
        <source>Dictionnaires du bureau (français, anglais)</source>
        <translation>Словари рабочего стола (французский, английский)</translation>
    </message>
    <message>
        <source>Définitions : installe un dictionnaire dictd de cette langue (paquets dict-freedict-…) ; Orlyn le trouve tout seul. Traductions : installe la langue sur le serveur de traduction local.</source>
        <translation>Определения: установи словарь dictd для этого языка (пакеты dict-freedict-…); Orlyn найдёт его сам. Переводы: установи язык на локальный сервер перевода.</translation>
    </message>
    <message>
        <source>Fermer la orlyn : Alt seul, un appui bref</source>
        <translation>Закрыть пузырь: один Alt, короткое нажатие</translation>
    </message>
    <message>
        <source>Garder le mot (★) : Alt et Super ensemble, sans autre touche</source>
        <translation>Сохранить слово (★): Alt и Super вместе, без других клавиш</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Anglais : installe dict-wn ou dict-gcide, Orlyn le trouve tout seul. Français : Debian n'a pas de dictionnaire dictd du français seul ; installe dict-freedict-fra-eng et choisis-le dans la page Français.</source>
        <translation>Английский: установи dict-wn или dict-gcide, Orlyn найдёт его сам. Французский: в Debian нет словаря dictd только французского; установи dict-freedict-fra-eng и выбери его на странице «Французский».</translation>
    </message>
    <message>
        <source>La mise à jour montre le dossier de la nouvelle version : lance son installateur, puis relance Orlyn.</source>
        <translation>Обновление открывает папку новой версии: запусти её установщик, затем перезапусти Orlyn.</translation>
    </message>
    <message>
        <source>La orlyn apparaît avec le sens, la prononciation et des exemples. L'icône Orlyn de la zone de notification : un clic = les Réglages ; ⌥X allume ou éteint Orlyn.</source>
        <translation>Пузырь показывает значение, произношение и примеры. Значок Orlyn в области уведомлений: щелчок = Настройки; ⌥X включает или выключает Orlyn.</translation>
    </message>
    <message>
        <source>Le bureau le demande une seule fois : allume l'accessibilité (Paramètres → Accessibilité, ou la commande gsettings set org.gnome.desktop.interface toolkit-accessibility true).</source>
        <translation>Рабочий стол спрашивает только один раз: включи специальные возможности (Параметры → Специальные возможности или команда gsettings set org.gnome.desktop.interface toolkit-accessibility true).</translation>
    </message>
    <message>
        <source>Lecture de l'écran : impossible dans cette session (zones d'écran, sous-titres) : elle demande une session X11.</source>
        <translation>Чтение с экрана: невозможно в этом сеансе (области экрана, субтитры): нужен сеанс X11.</translation>
    </message>
    <message>
        <source>Les fenêtres et la zone de notification changent tout de suite ; le menu des applications garde l'icône installée.</source>
        <translation>Окна и область уведомлений меняются сразу; меню приложений сохраняет установленный значок.</translation>
    </message>
    <message>
        <source>Maj</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Non merci</source>
        <translation>Нет, спасибо</translation>
    </message>
    <message>
        <source>Oui, j'aide</source>
        <translation>Да, помогу</translation>
    </message>
    <message>
        <source>Ouvrir Orlyn automatiquement à l'ouverture de session</source>
        <translation>Запускать Orlyn автоматически при входе в систему</translation>
    </message>
    <message>
        <source>Pense à installer le thaï sur le serveur de traduction local.</source>
        <translation>Не забудь установить тайский на локальный сервер перевода.</translation>
    </message>
    <message>
        <source>Pour mettre à jour : installe le nouveau paquet, ou dépose la nouvelle version dans le dossier ~/Applications/Orlyn. Le numéro ci-dessus doit augmenter.</source>
        <translation>Чтобы обновить: установи новый пакет или положи новую версию в папку ~/Applications/Orlyn. Номер выше должен увеличиться.</translation>
    </message>
    <message>
        <source>Pour traduire les phrases et les définitions des autres langues : le serveur de traduction local, à l'adresse choisie dans les réglages.</source>
        <translation>Для перевода предложений и определений других языков: локальный сервер перевода по адресу, выбранному в настройках.</translation>
    </message>
    <message>
        <source>Quand Orlyn est quittée, ⌥X ne marche plus (l'app n'est plus là pour l'entendre). Pour la rouvrir d'un raccourci : dans les réglages du clavier de ton bureau, lie la commande « orlyn » à une touche.</source>
        <translation>Когда Orlyn закрыт, ⌥X не работает (программы нет, чтобы его услышать). Чтобы открывать её сочетанием клавиш: в настройках клавиатуры рабочего стола назначь команду «orlyn» на клавишу.</translation>
    </message>
    <message>
        <source>Ton message</source>
        <translation>Твоё сообщение</translation>
    </message>
    <message>
        <source>Traductions hors ligne avec le serveur de traduction local (LibreTranslate). Ajoute ses langues une fois ; la vérification ci-dessous dit ce qu'il sait faire.</source>
        <translation>Офлайн-переводы с локальным сервером перевода (LibreTranslate). Добавь его языки один раз; проверка ниже показывает, что он умеет.</translation>
    </message>
    <message>
        <source>Tu peux changer d'avis dans Réglages → Compte.</source>
        <translation>Ты можешь передумать в Настройки → Учётная запись.</translation>
    </message>
    <message>
        <source>Une fois par semaine, Orlyn envoie des chiffres anonymes : version, langues, outils utilisés, lectures d'écran ratées. Jamais un mot ni une phrase que tu lis.</source>
        <translation>Раз в неделю Orlyn отправляет анонимные цифры: версию, языки, использованные инструменты, неудачные чтения экрана. Никогда ни слова, ни фразы из того, что ты читаешь.</translation>
    </message>
    <message>
        <source>Une question, une idée ? Écris-nous : on répond en moins de 24 heures.</source>
        <translation>Вопрос, идея? Напиши нам: мы отвечаем меньше чем за 24 часа.</translation>
    </message>
    <message>
        <source>Voix plus naturelle : installe une voix de speech-dispatcher pour le chinois (par exemple RHVoice ou espeak-ng avec mbrola). Orlyn la prend toute seule.</source>
        <translation>Более естественный голос: установи голос speech-dispatcher для китайского (например, RHVoice или espeak-ng с mbrola). Orlyn подхватит его сам.</translation>
    </message>
    <message>
        <source>Zoom de l'écran : garder la orlyn à sa taille normale</source>
        <translation>Увеличение экрана: оставлять пузырь обычного размера</translation>
    </message>
    <message>
        <source>corriger les bugs plus vite</source>
        <translation>быстрее исправлять ошибки</translation>
    </message>
    <message>
        <source>dans la zone de notification : un clic = les Réglages, clic droit = le menu.</source>
        <translation>в области уведомлений: щелчок = Настройки, правый щелчок = меню.</translation>
    </message>
    <message>
        <source>mieux trier ton vocabulaire et mieux compter tes mots</source>
        <translation>лучше сортировать твою лексику и считать твои слова</translation>
    </message>
    <message>
        <source>rendre la lecture d'écran (OCR) plus juste</source>
        <translation>сделать чтение с экрана (OCR) точнее</translation>
    </message>
    <message>
        <source>Taux du %@</source>
        <translation>Курс на %@</translation>
    </message>
    <message>
        <source>Agrandir la carte</source>
        <translation>Приблизить карту</translation>
    </message>
    <message>
        <source>Réduire la carte</source>
        <translation>Отдалить карту</translation>
    </message>
    <message>
        <source>Aucun mot à exporter dans ces langues.</source>
        <translation>Нет слов для экспорта на этих языках.</translation>
    </message>
    <message>
        <source>Fichiers écrits :</source>
        <translation>Записанные файлы:</translation>
    </message>
    <message>
        <source>Non :</source>
        <translation>Нет:</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Voir les %d nouveaux mots</source>
        <translation>Показать новые слова: %d</translation>
    </message>
    <message>
        <source>Il faut 4 mots gardés (☆) de la même langue et de la même longueur pour s'entraîner au sens : il en manque encore %d.</source>
        <translation>Для тренировки значений нужно 4 сохранённых слова (☆) одного языка и одной длины: не хватает ещё %d.</translation>
    </message>
    <message>
        <source>Tes mots gardés n'ont pas encore de sens à demander : garde-les avec leur traduction, ou choisis « Tous mes mots ».</source>
        <translation>У сохранённых слов пока нет значений для вопросов: сохраняй их с переводом или выбери «Все мои слова».</translation>
    </message>
    <message>
        <source>Configuration à distance (version minimale, fonctions en pause, message)</source>
        <translation>Удалённая конфигурация (минимальная версия, приостановленные функции, сообщение)</translation>
    </message>
    <message>
        <source>Hors ligne (serveur de traduction local)</source>
        <translation>Офлайн (локальный сервер перевода)</translation>
    </message>
    <message>
        <source>Le serveur de traduction local ne traduit pas vers toutes ces langues.</source>
        <translation>Локальный сервер перевода переводит не на все эти языки.</translation>
    </message>
    <message>
        <source>Exemples : WordNet (Princeton)</source>
        <translation>Примеры: WordNet (Принстон)</translation>
    </message>
    <message>
        <source>Recherche du lieu…</source>
        <translation>Поиск места…</translation>
    </message>
    <message>
        <source>Dictionnaire chinois introuvable ou illisible : la lecture du chinois est désactivée.</source>
        <translation>Китайский словарь не найден или не читается: чтение китайского отключено.</translation>
    </message>
    <message>
        <source>Formes</source>
        <translation>Формы</translation>
    </message>
    <message>
        <source>Présent parfait</source>
        <translation>Настоящее совершённое</translation>
    </message>
    <message>
        <source>infinitif : %@</source>
        <translation>инфинитив: %@</translation>
    </message>
    <message>
        <source>prétérit : %@</source>
        <translation>прошедшее: %@</translation>
    </message>
    <message>
        <source>participe passé : %@</source>
        <translation>причастие прошедшего: %@</translation>
    </message>
    <message>
        <source>forme en -ing : %@</source>
        <translation>форма на -ing: %@</translation>
    </message>
    <message>
        <source>3e personne : %@</source>
        <translation>3-е лицо: %@</translation>
    </message>
    <message>
        <source>%d mot à relire aujourd'hui — menu Orlyn → Mes mots → Ruzera</source>
        <translation>Слов к повторению сегодня: %d — меню Orlyn → Мои слова → Повторение</translation>
    </message>
    <message>
        <source>COD</source>
        <translation>прямое дополнение</translation>
    </message>
    <message>
        <source>COI</source>
        <translation>косвенное дополнение</translation>
    </message>
    <message>
        <source>adverbial</source>
        <translation>наречный</translation>
    </message>
    <message>
        <source>complément</source>
        <translation>дополнение</translation>
    </message>
    <message>
        <source>contracté</source>
        <translation>слитный</translation>
    </message>
    <message>
        <source>coordination</source>
        <translation>сочинительный</translation>
    </message>
    <message>
        <source>défini</source>
        <translation>определённый</translation>
    </message>
    <message>
        <source>démonstratif</source>
        <translation>указательный</translation>
    </message>
    <message>
        <source>féminin pluriel</source>
        <translation>женский род, мн. ч.</translation>
    </message>
    <message>
        <source>féminin</source>
        <translation>женский род</translation>
    </message>
    <message>
        <source>indéfini pluriel</source>
        <translation>неопределённый, мн. ч.</translation>
    </message>
    <message>
        <source>indéfini</source>
        <translation>неопределённый</translation>
    </message>
    <message>
        <source>interrogatif</source>
        <translation>вопросительный</translation>
    </message>
    <message>
        <source>masculin pluriel</source>
        <translation>мужской род, мн. ч.</translation>
    </message>
    <message>
        <source>masculin</source>
        <translation>мужской род</translation>
    </message>
    <message>
        <source>négation</source>
        <translation>отрицание</translation>
    </message>
    <message>
        <source>personnel sujet</source>
        <translation>подлежащее</translation>
    </message>
    <message>
        <source>personnel</source>
        <translation>личный</translation>
    </message>
    <message>
        <source>pluriel</source>
        <translation>множественное число</translation>
    </message>
    <message>
        <source>possessif</source>
        <translation>притяжательный</translation>
    </message>
    <message>
        <source>relatif</source>
        <translation>относительный</translation>
    </message>
    <message>
        <source>réfléchi</source>
        <translation>возвратный</translation>
    </message>
    <message>
        <source>salutation / politesse</source>
        <translation>приветствие / вежливость</translation>
    </message>
    <message>
        <source>subordination</source>
        <translation>подчинительный</translation>
    </message>
    <message>
        <source>tonique</source>
        <translation>ударный</translation>
    </message>
    <message>
        <source>masculin ou féminin</source>
        <translation>мужской или женский род</translation>
    </message>
    <message>
        <source>présent 3e p.</source>
        <translation>3-е лицо</translation>
    </message>
    <message>
        <source>polonais</source>
        <translation>польский</translation>
    </message>
    <message>
        <source>mots-vus</source>
        <translation>просмотренные-слова</translation>
    </message>
    <message>
        <source>n'est pas gardé : aucun dictionnaire ne le connaît (ni sens, ni traduction, ni lecture)</source>
        <translation>не сохранено: его нет ни в одном словаре (ни значения, ни перевода, ни чтения)</translation>
    </message>
    <message>
        <source>%d mot t'attend aujourd'hui</source>
        <translation>Сегодня тебя ждут слова: %d</translation>
    </message>
</context>
</TS>
