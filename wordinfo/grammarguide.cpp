/*
 * Holds a built-in grammar reference for six languages and serves it by language and page, with
 * each explanation written in French, English and Chinese. The text sits in one flat constant
 * table; the first request sorts it into a hash of language code to ordered sections, and later
 * requests read that same hash. Callers pick a language first, then fetch its sections or the rows
 * of one section, then ask for the title and the row text that suit the interface. The table's
 * language and section strings must match the two fixed lists of codes and ids, since nothing else
 * ties a row to its page.
 */
#include "grammarguide.h"

#include "grammarguidelang.h"
#include "hantcache.h"
#include "loc.h"

namespace {

// One line of the table, kept as plain pointers to string literals so that the array needs no
// allocation at start-up and no one has to free it; pages() makes the QString copies. Each field
// must point to a zero-terminated string, and the order of the fields is the order of the
// initialisers below. For example {u"fr", u"natures", u"le, la, les …", …, u"article"} becomes a
// row of the second French section, with "article" as its key.
struct Row
{
    // Must equal one of the codes in languages(), letter for letter. A row under another code
    // finds no section to go into, so it would not appear on any page.
    const char16_t *lang;
    // Must equal one of the ids in sectionIds(). Only the id decides the page; the separator
    // comments in the table are there for the reader. Rows of the same page keep the order they
    // have in the table.
    const char16_t *section;
    // The example or form being explained, mostly in the language studied, sometimes with a
    // reading (« 在 zài ») or a French label (« Présent : je mange »). There is a single version of
    // it, so it stays the same whatever the interface language, unlike the three explanations
    // after it.
    const char16_t *head;
    // The explanation in French. It is also what rowText() gives under an interface that is
    // neither English nor Chinese, so it has to be filled in for every row.
    const char16_t *fr;
    // The explanation for an English interface. It is written for that reader rather than
    // translated word for word: the first Thai row says "as in English" where the French says «
    // comme en français ». A change to one language may therefore need a different wording in the
    // others.
    const char16_t *en;
    // The explanation in simplified Chinese. No traditional version is kept in the table:
    // rowText() derives it from this text when the interface asks for it, so an edit here reaches
    // both scripts.
    const char16_t *zh;
    const char16_t *key; // empty: none
};

// Every row of every page, by language and page in display order.
const Row kRows[] = {
    // zh · ordre
    {u"zh", u"ordre", u"我 · 昨天 · 在家 · 看 · 书", u"Sujet + temps + lieu + verbe + complément : le temps et le lieu viennent avant le verbe.", u"Subject + time + place + verb + object: time and place come before the verb.", u"主语＋时间＋地点＋动词＋宾语：时间和地点放在动词前面。", u""},
    {u"zh", u"ordre", u"很好的书 · 我买的书", u"Tout ce qui décrit le nom se place devant lui, relié par 的.", u"Whatever describes a noun goes before it, linked by 的.", u"修饰名词的成分放在名词前面，用“的”连接。", u""},
    {u"zh", u"ordre", u"三本书 · 这个人", u"Nombre ou démonstratif + classificateur + nom.", u"Number or demonstrative + measure word + noun.", u"数词或指示代词＋量词＋名词。", u""},
    {u"zh", u"ordre", u"你是学生吗？ · 你去哪儿？", u"Question : 吗 à la fin, ou le mot interrogatif à la place de la réponse, sans inversion.", u"Question: 吗 at the end, or the question word where the answer would be, no inversion.", u"疑问句：句末加“吗”，或把疑问词放在答案的位置，语序不变。", u""},
    {u"zh", u"ordre", u"我不去 · 我没去", u"Négation devant le verbe : 不 pour le présent et l'avenir, 没 pour le passé.", u"Negation before the verb: 不 for present and future, 没 for the past.", u"否定放在动词前：“不”用于现在和将来，“没”用于过去。", u""},
    {u"zh", u"ordre", u"我把书放在桌子上。", u"把 avance le complément devant le verbe quand on agit sur lui.", u"把 moves the object before the verb when something is done to it.", u"“把”把宾语提到动词前面，表示对它的处置。", u""},
    // zh · natures
    {u"zh", u"natures", u"书 · 朋友 · 中国", u"Nom : ni pluriel ni genre (们 seulement pour les personnes).", u"Noun: no plural, no gender (们 only for people).", u"名词：没有单复数和阴阳性（“们”只用于人）。", u"nom"},
    {u"zh", u"natures", u"吃 · 学习 · 是", u"Verbe : ne se conjugue jamais ; le temps se dit avec des mots (昨天, 了…).", u"Verb: never conjugated; time is shown with words (昨天, 了…).", u"动词：没有变位，时间靠时间词和“了、过”等表示。", u"verbe"},
    {u"zh", u"natures", u"好 · 大 · 漂亮", u"Adjectif : sert aussi de verbe — 她很漂亮 « elle est belle », sans 是. 很 sert souvent juste de lien.", u"Adjective: also works as a verb — 她很漂亮 “she is pretty”, no 是. 很 is often just a link.", u"形容词：可以直接做谓语——她很漂亮（不用“是”），“很”常常只起连接作用。", u"adjectif"},
    {u"zh", u"natures", u"很 · 都 · 也 · 已经", u"Adverbe : toujours devant le verbe ou l'adjectif — 我们都去.", u"Adverb: always before the verb or adjective — 我们都去.", u"副词：放在动词或形容词前面——我们都去。", u"adverbe"},
    {u"zh", u"natures", u"个 · 本 · 张 · 条", u"Classificateur : obligatoire entre le nombre et le nom ; 个 est le plus courant.", u"Measure word: required between number and noun; 个 is the most common.", u"量词：数词和名词之间必须用，“个”最常用。", u"classificateur"},
    {u"zh", u"natures", u"在 · 从 · 对 · 给", u"Préposition : avec son nom, elle se place devant le verbe — 我在北京工作.", u"Preposition: with its noun, it goes before the verb — 我在北京工作.", u"介词：和名词一起放在动词前面——我在北京工作。", u"préposition"},
    {u"zh", u"natures", u"了 · 吗 · 的 · 吧 · 呢", u"Particule : sans sens propre, marque l'aspect, la question ou le ton.", u"Particle: no meaning of its own; marks aspect, question or tone.", u"助词：没有实际意义，表示动态、疑问或语气。", u"particule"},
    {u"zh", u"natures", u"我 · 你 · 他 / 她 / 它 · 这 · 谁", u"Pronom : 他, 她, 它 se prononcent tous tā.", u"Pronoun: 他, 她, 它 are all pronounced tā.", u"代词：他、她、它都读 tā。", u"pronom"},
    {u"zh", u"natures", u"和 · 但是 · 因为…所以…", u"Conjonction : 和 relie seulement des noms, pas des phrases.", u"Conjunction: 和 only joins nouns, not clauses.", u"连词：“和”只连接名词，不连接句子。", u"conjonction"},
    // zh · prep
    {u"zh", u"prep", u"在 zài", u"Lieu où l'on est ou agit : 我在家 « je suis à la maison ».", u"Where one is or acts: 我在家 “I'm at home”.", u"表示所在或动作的地点：我在家。", u""},
    {u"zh", u"prep", u"从…到…", u"De… à…, pour le lieu comme pour le temps.", u"From… to…, for places and times alike.", u"表示起点和终点，地点和时间都可以用。", u""},
    {u"zh", u"prep", u"给 gěi", u"Pour quelqu'un, à quelqu'un : 给妈妈打电话 « appeler maman ».", u"For or to someone: 给妈妈打电话 “call mum”.", u"引出对象：给妈妈打电话。", u""},
    {u"zh", u"prep", u"跟 · 和", u"Avec quelqu'un : 我跟朋友去 « j'y vais avec un ami ».", u"With someone: 我跟朋友去 “I go with a friend”.", u"表示一起：我跟朋友去。", u""},
    {u"zh", u"prep", u"对 duì", u"Envers, pour : 对身体好 « bon pour la santé ».", u"Towards, for: 对身体好 “good for your health”.", u"表示对象：对身体好。", u""},
    {u"zh", u"prep", u"的 · 得 · 地", u"Trois « de » : 的 devant un nom, 得 après un verbe (manière), 地 devant un verbe.", u"Three “de”: 的 before a noun, 得 after a verb (manner), 地 before a verb.", u"三个“de”：“的”在名词前，“得”在动词后，“地”在动词前。", u""},
    {u"zh", u"prep", u"吗 · 呢 · 吧", u"Fin de phrase : 吗 question oui/non, 呢 « et… ? », 吧 suggestion ou supposition.", u"Sentence end: 吗 yes/no question, 呢 “and…?”, 吧 suggestion or guess.", u"句末：“吗”是非问，“呢”追问，“吧”建议或推测。", u""},
    {u"zh", u"prep", u"被 bèi", u"Passif : 书被他拿走了 « le livre a été pris par lui ».", u"Passive: 书被他拿走了 “the book was taken by him”.", u"被动：书被他拿走了。", u""},
    // zh · temps
    {u"zh", u"temps", u"我吃了。", u"了 après le verbe : l'action est faite.", u"了 after the verb: the action is done.", u"动词后的“了”：动作完成了。", u""},
    {u"zh", u"temps", u"下雨了。", u"了 en fin de phrase : la situation a changé.", u"了 at the end: the situation has changed.", u"句末的“了”：情况有了变化。", u""},
    {u"zh", u"temps", u"我去过中国。", u"过 : on l'a déjà vécu au moins une fois.", u"过: you have done it at least once.", u"“过”：表示曾经有过的经历。", u""},
    {u"zh", u"temps", u"我在吃饭。 · 正在", u"在 / 正在 devant le verbe : action en cours.", u"在 / 正在 before the verb: action in progress.", u"“在、正在”放在动词前：动作正在进行。", u""},
    {u"zh", u"temps", u"门开着。", u"着 : un état qui dure.", u"着: a lasting state.", u"“着”：状态持续。", u""},
    {u"zh", u"temps", u"我明天会去。 · 要下雨了。", u"Futur : 会 (on prévoit), 要…了 (c'est imminent).", u"Future: 会 (expected), 要…了 (about to happen).", u"将来：“会”表示预测，“要…了”表示快要发生。", u""},
    {u"zh", u"temps", u"我没吃。", u"没 (sans 了) nie une action passée.", u"没 (without 了) denies a past action.", u"“没”（不加“了”）否定过去的动作。", u""},
    // fr · ordre
    {u"fr", u"ordre", u"Je regarde la télé.", u"Sujet + verbe + complément.", u"Subject + verb + object.", u"主语＋动词＋宾语。", u""},
    {u"fr", u"ordre", u"un livre rouge · un petit chat", u"L'adjectif suit souvent le nom ; les courts (petit, grand, beau) le précèdent.", u"The adjective usually follows the noun; short ones (petit, grand, beau) go before.", u"形容词一般在名词后面，短的（petit、grand、beau）放在前面。", u""},
    {u"fr", u"ordre", u"Je le vois. · Je lui parle. · J'y vais.", u"Les pronoms compléments se placent devant le verbe.", u"Object pronouns go before the verb.", u"宾语代词放在动词前面。", u""},
    {u"fr", u"ordre", u"Je ne mange pas.", u"La négation entoure le verbe : ne … pas.", u"Negation wraps the verb: ne … pas.", u"否定用 ne … pas 把动词夹在中间。", u""},
    {u"fr", u"ordre", u"Tu viens ? · Est-ce que tu viens ? · Viens-tu ?", u"Trois questions : l'intonation, « est-ce que », ou l'inversion (soutenue).", u"Three ways to ask: intonation, “est-ce que”, or inversion (formal).", u"三种问法：升调、est-ce que、主谓倒装（书面）。", u""},
    {u"fr", u"ordre", u"Je suis allé(e) à Paris.", u"Aux temps composés, le participe suit l'auxiliaire et peut s'accorder.", u"In compound tenses the participle follows the auxiliary and may agree.", u"复合时态中，过去分词跟在助动词后，有时要配合。", u""},
    // fr · natures
    {u"fr", u"natures", u"le, la, les · un, une, des · du, de la", u"Article : il porte le genre et le nombre du nom.", u"Article: it carries the noun's gender and number.", u"冠词：表示名词的阴阳性和单复数。", u"article"},
    {u"fr", u"natures", u"la maison (f.) · le livre (m.)", u"Nom : chaque nom est masculin ou féminin, à apprendre avec lui.", u"Noun: every noun is masculine or feminine, to learn with it.", u"名词：每个名词都有阴阳性，要一起记。", u"nom"},
    {u"fr", u"natures", u"petit → petite, petits, petites", u"Adjectif : il s'accorde en genre et en nombre avec le nom.", u"Adjective: it agrees with the noun in gender and number.", u"形容词：要和名词的性、数一致。", u"adjectif"},
    {u"fr", u"natures", u"parler → je parle, nous parlons", u"Verbe : il se conjugue selon la personne et le temps.", u"Verb: conjugated by person and tense.", u"动词：按人称和时态变位。", u"verbe"},
    {u"fr", u"natures", u"vite · très · souvent · lentement", u"Adverbe : invariable ; beaucoup finissent en -ment.", u"Adverb: never changes; many end in -ment.", u"副词：没有变化，很多以 -ment 结尾。", u"adverbe"},
    {u"fr", u"natures", u"je, me, le, lui, en, y, qui", u"Pronom : il remplace un nom ; sa forme change selon sa fonction.", u"Pronoun: it stands for a noun; its form depends on its role.", u"代词：代替名词，形式随句中作用而变。", u"pronom"},
    {u"fr", u"natures", u"mon, ce, chaque, quelques", u"Déterminant : possessif, démonstratif ou indéfini, à la place de l'article.", u"Determiner: possessive, demonstrative or indefinite, in place of the article.", u"限定词：物主、指示或不定限定词，代替冠词。", u"déterminant"},
    {u"fr", u"natures", u"à, de, dans, pour, avec, sur", u"Préposition : elle introduit un complément ; à + le = au, de + le = du.", u"Preposition: it introduces a complement; à + le = au, de + le = du.", u"介词：引出补语；à + le = au，de + le = du。", u"préposition"},
    {u"fr", u"natures", u"et, mais, ou, donc · que, quand, si", u"Conjonction : relie des mots ou des phrases ; que, quand, si ouvrent une subordonnée.", u"Conjunction: joins words or clauses; que, quand, si start a subordinate clause.", u"连词：连接词或句子；que、quand、si 引出从句。", u"conjonction"},
    // fr · prep
    {u"fr", u"prep", u"à", u"lieu (à Paris), heure (à 8 h), destinataire (à Marie).", u"place (à Paris), time (à 8 h), recipient (à Marie).", u"地点（à Paris）、时间（à 8 h）、对象（à Marie）。", u""},
    {u"fr", u"prep", u"de", u"origine (de Lyon), appartenance (le livre de Paul), contenu (une tasse de thé).", u"origin (de Lyon), belonging (le livre de Paul), contents (une tasse de thé).", u"来源（de Lyon）、所属（le livre de Paul）、内容（une tasse de thé）。", u""},
    {u"fr", u"prep", u"en · au · aux + pays", u"en devant un pays féminin, au devant un masculin, aux devant un pluriel : en France, au Japon.", u"en before a feminine country, au before a masculine one, aux before a plural: en France, au Japon.", u"阴性国名前用 en，阳性用 au，复数用 aux：en France，au Japon。", u""},
    {u"fr", u"prep", u"dans · sur · sous", u"à l'intérieur, dessus, dessous : dans la boîte, sur la table.", u"inside, on, under: dans la boîte, sur la table.", u"在里面、上面、下面：dans la boîte，sur la table。", u""},
    {u"fr", u"prep", u"pour · avec · sans · chez", u"but, accompagnement, absence, chez quelqu'un : chez moi « à la maison ».", u"purpose, company, lack, at someone's place: chez moi “at home”.", u"目的、伴随、没有、在某人家：chez moi“在我家”。", u""},
    {u"fr", u"prep", u"depuis · pendant · il y a", u"depuis : encore en cours ; pendant : une durée ; il y a : il y a tant de temps.", u"depuis: still going on; pendant: a duration; il y a: so long ago.", u"depuis：持续到现在；pendant：一段时间；il y a：多久以前。", u""},
    {u"fr", u"prep", u"au · du · aux · des", u"Contractions obligatoires : à + le = au, de + le = du, à + les = aux, de + les = des.", u"Required contractions: à + le = au, de + le = du, à + les = aux, de + les = des.", u"必须缩合：à + le = au，de + le = du，à + les = aux，de + les = des。", u""},
    // fr · temps
    {u"fr", u"temps", u"Présent : je mange", u"Maintenant ou habitude.", u"Now or a habit.", u"现在或习惯。", u""},
    {u"fr", u"temps", u"Passé composé : j'ai mangé · je suis parti(e)", u"Action passée et terminée ; avoir ou être + participe.", u"A finished past action; avoir or être + participle.", u"过去完成的动作；avoir 或 être＋过去分词。", u""},
    {u"fr", u"temps", u"Imparfait : je mangeais", u"Décor ou habitude dans le passé.", u"Background or habit in the past.", u"过去的背景或习惯。", u""},
    {u"fr", u"temps", u"Futur proche : je vais manger", u"Ce qui va arriver bientôt ; aller + infinitif.", u"What is about to happen; aller + infinitive.", u"马上要发生的事；aller＋不定式。", u""},
    {u"fr", u"temps", u"Futur simple : je mangerai", u"L'avenir, plus lointain ou plus sûr.", u"The future, further off or more certain.", u"将来时，较远或较确定的将来。", u""},
    {u"fr", u"temps", u"Plus-que-parfait : j'avais mangé", u"Une action passée avant une autre action passée.", u"A past action before another past action.", u"过去某一动作之前已完成的动作。", u""},
    {u"fr", u"temps", u"Conditionnel : je mangerais", u"Souhait, politesse ou hypothèse (si…).", u"Wish, politeness or hypothesis (si…).", u"愿望、礼貌或假设（si…）。", u""},
    {u"fr", u"temps", u"Subjonctif : il faut que je mange", u"Après « que » pour l'obligation, le souhait, le doute.", u"After “que” for obligation, wish, doubt.", u"在 que 后表示必须、愿望或怀疑。", u""},
    // en · ordre
    {u"en", u"ordre", u"I watch TV.", u"Sujet + verbe + complément, toujours dans cet ordre.", u"Subject + verb + object, always in that order.", u"主语＋动词＋宾语，语序固定。", u""},
    {u"en", u"ordre", u"a red car · a big old house", u"L'adjectif se place toujours devant le nom.", u"Adjectives always go before the noun.", u"形容词总是放在名词前面。", u""},
    {u"en", u"ordre", u"Do you like tea? · Where do you live?", u"Question : do / does devant le sujet, le mot interrogatif en tête.", u"Question: do/does before the subject, the question word first.", u"疑问句：主语前加 do / does，疑问词放句首。", u""},
    {u"en", u"ordre", u"I don't know. · She doesn't eat meat.", u"Négation : don't / doesn't + verbe de base.", u"Negation: don't/doesn't + base verb.", u"否定：don't / doesn't＋动词原形。", u""},
    {u"en", u"ordre", u"I always get up early.", u"Les adverbes de fréquence se placent devant le verbe.", u"Frequency adverbs go before the main verb.", u"频率副词放在实义动词前面。", u""},
    {u"en", u"ordre", u"I met him at the station yesterday.", u"Lieu puis temps, en fin de phrase.", u"Place, then time, at the end.", u"地点在前、时间在后，放在句末。", u""},
    // en · natures
    {u"en", u"natures", u"the · a / an", u"Article : the pour le connu, a / an pour l'inconnu ; an devant une voyelle.", u"Article: the for something known, a/an for something new; an before a vowel sound.", u"冠词：the 表示特指，a / an 表示泛指，元音前用 an。", u"article"},
    {u"en", u"natures", u"book → books · child → children", u"Nom : pluriel en -s, avec quelques irréguliers ; pas de genre.", u"Noun: plural in -s, with a few irregular ones; no gender.", u"名词：复数加 -s，有少数不规则；没有阴阳性。", u"nom"},
    {u"en", u"natures", u"go → goes, went, gone", u"Verbe : -s à la 3e personne ; passé et participe parfois irréguliers.", u"Verb: -s in the 3rd person; past and participle sometimes irregular.", u"动词：第三人称单数加 -s，过去式和过去分词有时不规则。", u"verbe"},
    {u"en", u"natures", u"big · bigger · the biggest", u"Adjectif : invariable ; -er / -est ou more / most pour comparer.", u"Adjective: never changes; -er/-est or more/most to compare.", u"形容词：没有变化；比较级用 -er / -est 或 more / most。", u"adjectif"},
    {u"en", u"natures", u"quickly · often · very", u"Adverbe : souvent l'adjectif + -ly.", u"Adverb: often the adjective + -ly.", u"副词：常由形容词加 -ly 构成。", u"adverbe"},
    {u"en", u"natures", u"I / me · he / him · they / them · who", u"Pronom : une forme sujet et une forme complément.", u"Pronoun: a subject form and an object form.", u"代词：分主格和宾格。", u"pronom"},
    {u"en", u"natures", u"in, on, at, for, with", u"Préposition : elle se place devant le nom, ou en fin de question (Who with?).", u"Preposition: it goes before the noun, or at the end of a question (Who with?).", u"介词：放在名词前，疑问句中可放句末（Who with?）。", u"préposition"},
    {u"en", u"natures", u"and, but, because, if", u"Conjonction : relie des mots ou des phrases.", u"Conjunction: joins words or clauses.", u"连词：连接词或句子。", u"conjonction"},
    {u"en", u"natures", u"give up · look after", u"Verbe à particule : le sens de l'ensemble est souvent imprévisible.", u"Phrasal verb: the meaning of the whole is often unpredictable.", u"短语动词：整体意思常常不能从字面推出。", u"expression"},
    // en · prep
    {u"en", u"prep", u"at · on · in (temps)", u"at + heure (at 5), on + jour (on Monday), in + mois ou année (in May).", u"at + clock time (at 5), on + day (on Monday), in + month or year (in May).", u"at＋钟点，on＋日子，in＋月份或年份。", u""},
    {u"en", u"prep", u"at · on · in (lieu)", u"at un point (at the door), on une surface (on the wall), in un espace (in the box).", u"at a point (at the door), on a surface (on the wall), in a space (in the box).", u"at 表示点，on 表示面，in 表示空间。", u""},
    {u"en", u"prep", u"to · from", u"to : vers ; from : depuis, l'origine.", u"to: towards; from: the starting point.", u"to：到；from：从。", u""},
    {u"en", u"prep", u"for · since · ago", u"for + durée, since + point de départ, ago = il y a.", u"for + a length of time, since + a starting point, ago = back then.", u"for＋一段时间，since＋起点，ago 表示“以前”。", u""},
    {u"en", u"prep", u"by · with", u"by : par (auteur, moyen de transport) ; with : avec (un outil, quelqu'un).", u"by: the doer or the transport; with: a tool or a person.", u"by：表示施动者或交通方式；with：表示工具或同伴。", u""},
    {u"en", u"prep", u"of · 's", u"Appartenance : the end of the film, Tom's book.", u"Belonging: the end of the film, Tom's book.", u"所属：the end of the film，Tom's book。", u""},
    // en · temps
    {u"en", u"temps", u"Present simple: I work", u"Habitude ou vérité générale.", u"Habits and general truths.", u"习惯或普遍事实。", u""},
    {u"en", u"temps", u"Present continuous: I'm working", u"Action en cours en ce moment.", u"Something happening right now.", u"此刻正在进行的动作。", u""},
    {u"en", u"temps", u"Past simple: I worked · I went", u"Action passée et datée.", u"A finished action at a past time.", u"过去某个时间完成的动作。", u""},
    {u"en", u"temps", u"Present perfect: I have worked", u"Passé lié au présent, sans date précise.", u"Past linked to now, no precise time.", u"与现在有关的过去，不说具体时间。", u""},
    {u"en", u"temps", u"Past continuous: I was working", u"Action en cours dans le passé.", u"An action in progress in the past.", u"过去某时正在进行的动作。", u""},
    {u"en", u"temps", u"Future: I will work · I'm going to work", u"will pour une décision ou prévision, going to pour un projet.", u"will for a decision or prediction, going to for a plan.", u"will 表示决定或预测，going to 表示打算。", u""},
    {u"en", u"temps", u"Conditional: I would work", u"Hypothèse ou politesse.", u"Hypothesis or politeness.", u"假设或礼貌。", u""},
    // th · ordre
    {u"th", u"ordre", u"ฉัน กิน ข้าว", u"Sujet + verbe + complément, comme en français.", u"Subject + verb + object, as in English.", u"主语＋动词＋宾语，和中文一样。", u""},
    {u"th", u"ordre", u"บ้าน ใหญ่", u"L'adjectif suit le nom : « maison grande ».", u"The adjective follows the noun: “house big”.", u"形容词放在名词后面：“房子大”。", u""},
    {u"th", u"ordre", u"หมา 2 ตัว", u"Nom + nombre + classificateur : « chien 2 bêtes ».", u"Noun + number + classifier: “dog 2 animals”.", u"名词＋数词＋量词：“狗两只”。", u""},
    {u"th", u"ordre", u"ฉัน ไม่ ชอบ", u"ไม่ devant le verbe pour nier.", u"ไม่ before the verb to negate.", u"否定在动词前加 ไม่。", u""},
    {u"th", u"ordre", u"คุณ ชอบ ไหม · ไป ไหน", u"Question : ไหม en fin de phrase ; le mot interrogatif reste à sa place.", u"Question: ไหม at the end; the question word stays in place.", u"疑问句：句末加 ไหม，疑问词留在原位。", u""},
    {u"th", u"ordre", u"พรุ่งนี้ ไป ตลาด", u"Le temps se dit par un mot (demain), le verbe ne change pas.", u"Time is shown by a word (tomorrow); the verb never changes.", u"时间用时间词表示，动词不变化。", u""},
    // th · natures
    {u"th", u"natures", u"บ้าน · หมา · คน", u"Nom : ni article, ni pluriel, ni genre.", u"Noun: no article, no plural, no gender.", u"名词：没有冠词、单复数和阴阳性。", u"nom"},
    {u"th", u"natures", u"กิน · ไป · เป็น", u"Verbe : jamais conjugué ; des mots marquent le temps.", u"Verb: never conjugated; little words mark time.", u"动词：没有变位，靠小词表示时间。", u"verbe"},
    {u"th", u"natures", u"ใหญ่ · สวย · ดี", u"Adjectif : après le nom, et il sert aussi de verbe (เขา สวย « elle est belle »).", u"Adjective: after the noun, and it also works as a verb (เขา สวย “she is pretty”).", u"形容词：放在名词后，也可以直接做谓语（เขา สวย“她很漂亮”）。", u"adjectif"},
    {u"th", u"natures", u"มาก · เร็ว · แล้ว", u"Adverbe : en général après le verbe ou l'adjectif (ดี มาก « très bien »).", u"Adverb: usually after the verb or adjective (ดี มาก “very good”).", u"副词：一般放在动词或形容词后（ดี มาก“很好”）。", u"adverbe"},
    {u"th", u"natures", u"ตัว · คน · เล่ม · อัน", u"Classificateur : après le nombre, selon le type d'objet.", u"Classifier: after the number, chosen by the kind of thing.", u"量词：放在数词后，按事物种类选择。", u"classificateur"},
    {u"th", u"natures", u"ผม / ฉัน · คุณ · เขา", u"Pronom : ผม pour un homme, ฉัน pour une femme ; souvent omis.", u"Pronoun: ผม for a man, ฉัน for a woman; often left out.", u"代词：男性用 ผม，女性用 ฉัน，常常省略。", u"pronom"},
    {u"th", u"natures", u"ครับ / ค่ะ · นะ · ไหม", u"Particule : politesse (ครับ homme, ค่ะ femme), ton ou question.", u"Particle: politeness (ครับ men, ค่ะ women), tone or question.", u"语气词：礼貌（男用 ครับ，女用 ค่ะ）、语气或疑问。", u"particule"},
    {u"th", u"natures", u"ใน · บน · กับ · ของ", u"Préposition : devant le nom, comme en français.", u"Preposition: before the noun, as in English.", u"介词：放在名词前面。", u"préposition"},
    {u"th", u"natures", u"และ · แต่ · เพราะ · ถ้า", u"Conjonction : et, mais, parce que, si.", u"Conjunction: and, but, because, if.", u"连词：和、但是、因为、如果。", u"conjonction"},
    // th · prep
    {u"th", u"prep", u"ใน", u"dans : ใน บ้าน « dans la maison ».", u"in: ใน บ้าน “in the house”.", u"在…里：ใน บ้าน“在房子里”。", u""},
    {u"th", u"prep", u"บน · ใต้", u"sur, sous : บน โต๊ะ « sur la table ».", u"on, under: บน โต๊ะ “on the table”.", u"在…上、在…下：บน โต๊ะ“在桌子上”。", u""},
    {u"th", u"prep", u"ที่", u"à (un lieu) : ที่ บ้าน « à la maison » ; aussi « qui, que ».", u"at (a place): ที่ บ้าน “at home”; also “who, which”.", u"在（地点）：ที่ บ้าน“在家”；也可作关系词。", u""},
    {u"th", u"prep", u"กับ", u"avec : กับ เพื่อน « avec un ami ».", u"with: กับ เพื่อน “with a friend”.", u"和、跟：กับ เพื่อน“和朋友”。", u""},
    {u"th", u"prep", u"ของ", u"de (appartenance) : บ้าน ของ ฉัน « ma maison ».", u"of (belonging): บ้าน ของ ฉัน “my house”.", u"的（所属）：บ้าน ของ ฉัน“我的房子”。", u""},
    {u"th", u"prep", u"จาก · ถึง", u"de… jusqu'à… : จาก กรุงเทพ ถึง เชียงใหม่.", u"from… to…: จาก กรุงเทพ ถึง เชียงใหม่.", u"从…到…：จาก กรุงเทพ ถึง เชียงใหม่。", u""},
    {u"th", u"prep", u"ให้", u"pour, à quelqu'un ; aussi « faire faire ».", u"for or to someone; also “have someone do”.", u"给、为；也表示“让”。", u""},
    {u"th", u"prep", u"ครับ · ค่ะ · คะ", u"Fin de phrase polie : ครับ (homme), ค่ะ (femme), คะ (femme, question).", u"Polite sentence end: ครับ (men), ค่ะ (women), คะ (women, question).", u"礼貌句尾：ครับ（男）、ค่ะ（女）、คะ（女，问句）。", u""},
    // th · temps
    {u"th", u"temps", u"กิน", u"Le verbe seul : le contexte dit le temps.", u"The bare verb: context gives the time.", u"动词本身：时间靠上下文。", u""},
    {u"th", u"temps", u"กำลัง กิน", u"กำลัง devant le verbe : en train de.", u"กำลัง before the verb: in progress.", u"动词前加 กำลัง：正在。", u""},
    {u"th", u"temps", u"กิน แล้ว", u"แล้ว après le verbe : c'est fait.", u"แล้ว after the verb: it's done.", u"动词后加 แล้ว：已经完成。", u""},
    {u"th", u"temps", u"จะ กิน", u"จะ devant le verbe : futur ou intention.", u"จะ before the verb: future or intention.", u"动词前加 จะ：将来或打算。", u""},
    {u"th", u"temps", u"เคย กิน", u"เคย : on l'a déjà fait une fois.", u"เคย: you have done it before.", u"เคย：曾经做过。", u""},
    {u"th", u"temps", u"เพิ่ง กิน", u"เพิ่ง : on vient de le faire.", u"เพิ่ง: you have just done it.", u"เพิ่ง：刚刚做了。", u""},
    {u"th", u"temps", u"ยัง ไม่ กิน", u"ยัง ไม่ : pas encore.", u"ยัง ไม่: not yet.", u"ยัง ไม่：还没有。", u""},
    // ja · ordre
    {u"ja", u"ordre", u"私は 本を 読みます。", u"Sujet + complément + verbe : le verbe vient toujours à la fin.", u"Subject + object + verb: the verb always comes last.", u"主语＋宾语＋动词：动词总在句末。", u""},
    {u"ja", u"ordre", u"赤い 車 · 昨日 買った 本", u"Ce qui décrit le nom se place devant lui, même une phrase entière.", u"Whatever describes a noun goes before it, even a whole clause.", u"修饰名词的成分放在名词前面，连整个句子也一样。", u""},
    {u"ja", u"ordre", u"本を · 学校に · 友達と", u"Les particules suivent le mot et disent son rôle.", u"Particles follow the word and give its role.", u"助词放在词后面，表示它的作用。", u""},
    {u"ja", u"ordre", u"行きますか。", u"Question : か à la fin, sans changer l'ordre.", u"Question: か at the end, word order unchanged.", u"疑问句：句末加「か」，语序不变。", u""},
    {u"ja", u"ordre", u"行きません。", u"Négation dans la terminaison du verbe : -ません.", u"Negation is in the verb ending: -ません.", u"否定靠动词词尾：-ません。", u""},
    {u"ja", u"ordre", u"（私は）学生です。", u"Le sujet connu est souvent omis ; です termine la phrase polie.", u"A known subject is often dropped; です ends a polite sentence.", u"已知的主语常省略，礼貌句以「です」结尾。", u""},
    // ja · natures
    {u"ja", u"natures", u"本 · 学生 · 日本", u"Nom : ni article, ni pluriel, ni genre.", u"Noun: no article, no plural, no gender.", u"名词：没有冠词、单复数和阴阳性。", u"nom"},
    {u"ja", u"natures", u"食べる → 食べます · 食べない · 食べた", u"Verbe : il change de terminaison (poli, négatif, passé), jamais de personne.", u"Verb: its ending changes (polite, negative, past), never for the person.", u"动词：词尾变化（礼貌、否定、过去），不随人称变化。", u"verbe"},
    {u"ja", u"natures", u"高い（-い）· 静かな（-な）", u"Adjectif : en -い (il se conjugue) ou en -な (comme un nom).", u"Adjective: -い type (it conjugates) or -な type (like a noun).", u"形容词：-い 形容词（有词尾变化）和 -な 形容词（像名词）。", u"adjectif"},
    {u"ja", u"natures", u"とても · よく · もう", u"Adverbe : devant le verbe ou l'adjectif.", u"Adverb: before the verb or adjective.", u"副词：放在动词或形容词前面。", u"adverbe"},
    {u"ja", u"natures", u"私 · あなた · 彼 · これ / それ / あれ", u"Pronom : souvent omis ; これ / それ / あれ selon la distance.", u"Pronoun: often left out; これ/それ/あれ by distance.", u"代词：常常省略；これ / それ / あれ 按距离区分。", u"pronom"},
    {u"ja", u"natures", u"は · が · を · に · で · の · か", u"Particule : après le mot, elle marque sa fonction.", u"Particle: after the word, it marks its role.", u"助词：放在词后，表示它在句中的作用。", u"particule"},
    {u"ja", u"natures", u"一冊 · 三人 · 二枚 · 五本", u"Classificateur : collé au nombre, selon la forme de l'objet.", u"Counter: attached to the number, chosen by the thing's shape.", u"量词：紧跟数字，按事物形状选择。", u"classificateur"},
    {u"ja", u"natures", u"そして · でも · から · ので", u"Conjonction : から et ので (parce que) se placent après la cause.", u"Conjunction: から and ので (because) come after the reason.", u"连词：から 和 ので（因为）放在原因后面。", u"conjonction"},
    // ja · prep
    {u"ja", u"prep", u"は (wa)", u"Thème : « quant à… » ; s'écrit は, se lit wa.", u"Topic: “as for…”; written は, read wa.", u"主题：“至于…”；写作は，读作 wa。", u""},
    {u"ja", u"prep", u"が", u"Sujet, souvent nouveau ou mis en avant.", u"Subject, often new or emphasised.", u"主语，常表示新信息或强调。", u""},
    {u"ja", u"prep", u"を (o)", u"Complément d'objet direct ; se lit o.", u"Direct object; read o.", u"直接宾语；读作 o。", u""},
    {u"ja", u"prep", u"に", u"Lieu où l'on est, moment, destinataire : 三時に « à 3 h ».", u"Where something is, a time, a recipient: 三時に “at 3”.", u"存在地点、时间、对象：三時に“三点”。", u""},
    {u"ja", u"prep", u"で", u"Lieu où l'on agit, moyen : バスで « en bus ».", u"Where an action happens, a means: バスで “by bus”.", u"动作地点、手段：バスで“坐公交”。", u""},
    {u"ja", u"prep", u"へ (e)", u"Direction ; se lit e.", u"Direction; read e.", u"方向；读作 e。", u""},
    {u"ja", u"prep", u"の", u"Lien entre deux noms, comme « de » : 私の本 « mon livre ».", u"Links two nouns, like “of”: 私の本 “my book”.", u"连接两个名词，像“的”：私の本。", u""},
    {u"ja", u"prep", u"と · も", u"と : et, avec ; も : aussi.", u"と: and, with; も: also.", u"と：和、跟；も：也。", u""},
    {u"ja", u"prep", u"から · まで", u"De… jusqu'à…, pour le lieu et le temps.", u"From… to…, for places and times.", u"从…到…，地点和时间都可以用。", u""},
    {u"ja", u"prep", u"か · ね · よ", u"Fin de phrase : か question, ね « n'est-ce pas », よ pour affirmer.", u"Sentence end: か question, ね “isn't it”, よ to assert.", u"句末：か 疑问，ね 征求同意，よ 强调告知。", u""},
    // ja · temps
    {u"ja", u"temps", u"食べます", u"Présent ou futur poli.", u"Polite present or future.", u"礼貌体的现在或将来。", u""},
    {u"ja", u"temps", u"食べました", u"Passé poli.", u"Polite past.", u"礼貌体的过去。", u""},
    {u"ja", u"temps", u"食べません · 食べませんでした", u"Négatif poli, au présent puis au passé.", u"Polite negative, present then past.", u"礼貌体的否定，现在和过去。", u""},
    {u"ja", u"temps", u"食べる · 食べた · 食べない", u"Formes simples : entre amis et devant un nom.", u"Plain forms: among friends and before a noun.", u"普通体：朋友之间用，也用于名词前。", u""},
    {u"ja", u"temps", u"食べています", u"-ている : action en cours ou état qui dure.", u"-ている: action in progress or lasting state.", u"-ている：正在进行或状态持续。", u""},
    {u"ja", u"temps", u"食べましょう", u"-ましょう : proposer, « mangeons ».", u"-ましょう: suggesting, “let's eat”.", u"-ましょう：提议，“一起吃吧”。", u""},
    {u"ja", u"temps", u"食べたい", u"-たい : vouloir faire.", u"-たい: wanting to do.", u"-たい：想做。", u""},
    // ru · ordre
    {u"ru", u"ordre", u"Я читаю книгу.", u"Sujet + verbe + complément, mais l'ordre est libre grâce aux cas.", u"Subject + verb + object, but the order is free thanks to the cases.", u"主语＋动词＋宾语，但因为有格变化，语序比较自由。", u""},
    {u"ru", u"ordre", u"Я студент.", u"Pas de verbe « être » au présent.", u"No verb “to be” in the present.", u"现在时不用“是”动词。", u""},
    {u"ru", u"ordre", u"красивый дом · красивая машина", u"L'adjectif précède le nom et s'accorde avec lui.", u"The adjective comes before the noun and agrees with it.", u"形容词放在名词前，并和名词一致。", u""},
    {u"ru", u"ordre", u"Ты идёшь? · Где ты живёшь?", u"Question : l'intonation seule, ou le mot interrogatif en tête.", u"Question: intonation alone, or the question word first.", u"疑问句：只靠语调，或把疑问词放句首。", u""},
    {u"ru", u"ordre", u"Я не знаю.", u"не devant le mot nié.", u"не before the word it negates.", u"否定把 не 放在被否定的词前。", u""},
    {u"ru", u"ordre", u"У меня есть кот.", u"« Avoir » se dit « chez moi il y a ».", u"“To have” is said “by me there is”.", u"“有”用“在我这里有”来表达。", u""},
    // ru · natures
    {u"ru", u"natures", u"дом (m.) · книга (f.) · окно (n.)", u"Nom : trois genres, six cas, pas d'article.", u"Noun: three genders, six cases, no article.", u"名词：三个性、六个格，没有冠词。", u"nom"},
    {u"ru", u"natures", u"читать → я читаю, ты читаешь", u"Verbe : conjugué selon la personne ; perfectif ou imperfectif.", u"Verb: conjugated by person; perfective or imperfective.", u"动词：按人称变位，分完成体和未完成体。", u"verbe"},
    {u"ru", u"natures", u"новый · новая · новое · новые", u"Adjectif : s'accorde en genre, nombre et cas.", u"Adjective: agrees in gender, number and case.", u"形容词：要和名词的性、数、格一致。", u"adjectif"},
    {u"ru", u"natures", u"быстро · очень · хорошо", u"Adverbe : souvent en -о, invariable.", u"Adverb: often ends in -о, never changes.", u"副词：常以 -о 结尾，没有变化。", u"adverbe"},
    {u"ru", u"natures", u"я · ты · он / она / оно · мы · вы · они", u"Pronom : il se décline comme les noms ; вы est aussi la forme polie.", u"Pronoun: declined like nouns; вы is also the polite form.", u"代词：和名词一样变格；вы 也是尊称。", u"pronom"},
    {u"ru", u"natures", u"в · на · с · к · о · у", u"Préposition : chacune exige un cas précis.", u"Preposition: each one requires a given case.", u"介词：每个介词要求特定的格。", u"préposition"},
    {u"ru", u"natures", u"и · а · но · что · потому что", u"Conjonction : а oppose doucement, но plus fort.", u"Conjunction: а contrasts softly, но more strongly.", u"连词：а 表示轻微对比，но 转折更强。", u"conjonction"},
    {u"ru", u"natures", u"—", u"Pas d'article : le contexte dit si c'est « un » ou « le ».", u"No article: context says whether it's “a” or “the”.", u"没有冠词：靠上下文区分特指和泛指。", u"article"},
    // ru · prep
    {u"ru", u"prep", u"в / на + prépositionnel", u"Où l'on est : в школе « à l'école », на работе « au travail ».", u"Where you are: в школе “at school”, на работе “at work”.", u"在哪里：в школе“在学校”，на работе“在单位”。", u""},
    {u"ru", u"prep", u"в / на + accusatif", u"Où l'on va : в школу « à l'école ».", u"Where you go: в школу “to school”.", u"去哪里：в школу“去学校”。", u""},
    {u"ru", u"prep", u"из / с + génitif", u"D'où l'on vient : из Москвы « de Moscou ».", u"Where you come from: из Москвы “from Moscow”.", u"从哪里来：из Москвы“从莫斯科”。", u""},
    {u"ru", u"prep", u"у + génitif", u"Chez, près de : у меня « chez moi ».", u"At someone's, by: у меня “at my place”.", u"在某人那里：у меня“在我这里”。", u""},
    {u"ru", u"prep", u"к + datif", u"Vers quelqu'un : к врачу « chez le médecin ».", u"Towards someone: к врачу “to the doctor”.", u"朝向某人：к врачу“去看医生”。", u""},
    {u"ru", u"prep", u"с + instrumental", u"Avec : с другом « avec un ami ».", u"With: с другом “with a friend”.", u"和…一起：с другом“和朋友”。", u""},
    {u"ru", u"prep", u"о + prépositionnel", u"Au sujet de : о книге « à propos du livre ».", u"About: о книге “about the book”.", u"关于：о книге“关于这本书”。", u""},
    {u"ru", u"prep", u"без · для + génitif", u"Sans, pour : без сахара « sans sucre ».", u"Without, for: без сахара “without sugar”.", u"没有、为了：без сахара“不加糖”。", u""},
    // ru · temps
    {u"ru", u"temps", u"Présent : я читаю", u"Action en cours ou habitude (imperfectif).", u"Ongoing action or habit (imperfective).", u"正在进行或习惯的动作（未完成体）。", u""},
    {u"ru", u"temps", u"Passé : я читал / читала / читали", u"Le passé s'accorde en genre et en nombre, pas en personne.", u"The past agrees in gender and number, not person.", u"过去时按性和数变化，不按人称。", u""},
    {u"ru", u"temps", u"читать / прочитать", u"Deux aspects : imperfectif (le processus), perfectif (le résultat).", u"Two aspects: imperfective (the process), perfective (the result).", u"两个体：未完成体（过程），完成体（结果）。", u""},
    {u"ru", u"temps", u"Futur : я буду читать", u"Futur imperfectif : быть + infinitif.", u"Imperfective future: быть + infinitive.", u"未完成体将来时：быть＋不定式。", u""},
    {u"ru", u"temps", u"Futur : я прочитаю", u"Futur perfectif : le verbe perfectif conjugué au présent.", u"Perfective future: the perfective verb with present endings.", u"完成体将来时：完成体动词用现在时词尾。", u""},
    {u"ru", u"temps", u"Conditionnel : я бы читал", u"бы + passé : hypothèse ou souhait.", u"бы + past: hypothesis or wish.", u"бы＋过去时：假设或愿望。", u""},
    {u"ru", u"temps", u"Impératif : читай! · читайте!", u"Ordre : -й (ты), -йте (вы ou poli).", u"Command: -й (ты), -йте (вы or polite).", u"命令式：-й（对ты），-йте（对вы或礼貌）。", u""},
};

using Pages = QHash<QString, QList<GrammarGuide::GSection>>;

// Gives access to the sorted pages, and does the sorting on the first call. sections() is the one
// place that reads it, and rows() goes through sections(), so both see the same content and the
// same fallback. It calls languages() and sectionIds() while it builds; neither of those may call
// back into pages(), since re-entering the initialisation of a local static is undefined.
const Pages &pages()
{
    // A local static filled by a lambda that is called on the spot: the work is done once, on
    // first use, and the result can be const although it is built in several steps. If several
    // threads arrive together, C++ lets one run the lambda and makes the others wait for it. From
    // then on the hash is only read.
    static const Pages p = [] {
        Pages p;
        // First pass: every language gets its complete set of sections before any row is placed.
        // This has to come before the second pass, which only looks for existing sections and does
        // not create them. It also means a page without rows would still be listed, with an empty
        // list, instead of being absent.
        for (const auto &[code, label] : GrammarGuide::languages()) {
            QList<GrammarGuide::GSection> sections;
            // The sections are appended in the order of sectionIds(), and this is the order
            // callers receive. The order in which the pages come in the table has no effect on it;
            // it only decides the order of rows within a page. The braces start each section with
            // its id and no rows.
            for (const QString &id : GrammarGuide::sectionIds())
                sections.append({id, {}});
            // Keyed by the bare code, such as "fr"; the name beside it in languages() plays no
            // part in the lookup. The hash itself has no useful order, so code that wants the
            // languages in display order has to walk languages() instead.
            p.insert(code, sections);
        }
        // Second pass: each table row is converted and added to its section. With four sections
        // per language, finding the right one by a plain scan costs at most four comparisons a
        // row, and this happens once per run of the program.
        for (const Row &r : kRows) {
            // Taken by reference, so that the append below changes the list inside the hash and
            // not a copy. The non-const operator[] adds an empty list when the code is absent: a
            // row with a code missing from languages() would create an entry with no sections, and
            // sections() would then return that empty list for the code instead of falling back to
            // Chinese. The reference is taken afresh for each row because an insertion may move
            // the hash's entries.
            QList<GrammarGuide::GSection> &sections = p[QString::fromUtf16(r.lang)];
            // Converted once per row, outside the scan, so that the comparisons below are between
            // two QStrings and the conversion is not repeated for every section.
            const QString id = QString::fromUtf16(r.section);
            // A non-const reference again, for the same reason: the row must land in the stored
            // section. Traced for a row {u"ja", u"prep", u"が", …}: "ordre" and "natures" are
            // passed over, "prep" takes the row, and "temps" is passed over in turn.
            for (GrammarGuide::GSection &s : sections) {
                // The scan goes on after a match, so a row is added once only because the ids in
                // sectionIds() differ from one another. A duplicate id there would put the row in
                // both sections. An id that matches nothing drops the row without any message.
                if (s.id != id)
                    continue;
                // The values are given by position: head, French, English, Chinese, then the key.
                // All the texts are QString, so swapping two of them would still compile and would
                // show the wrong language; the order has to follow the declaration of GRow. The
                // key starts as nullopt and is set just below where the table has one.
                GrammarGuide::GRow row{QString::fromUtf16(r.head), QString::fromUtf16(r.fr), QString::fromUtf16(r.en),
                                       QString::fromUtf16(r.zh), std::nullopt};
                // Looks at the first character: the literal u"" begins with its terminating zero,
                // so the key stays nullopt, while u"nom" begins with 'n' and gets converted.
                // Readers of a row can thus test for a key without comparing strings. The pointer
                // is followed unconditionally, so a row without a key has to say u"" explicitly:
                // if the last initialiser were left out, the pointer would be null and this test
                // would dereference it.
                if (*r.key)
                    row.key = QString::fromUtf16(r.key);
                // Appending keeps the table's order within the page, so moving a line among those
                // of its own page in kRows moves it on the page too. In the Chinese "temps" page,
                // 我吃了 stays ahead of 下雨了 because it is written first.
                s.rows.append(row);
            }
        }
        // The hash built here is the lambda's own p, which hides the static of the same name. Only
        // this return hands it over to the static, so the outer one is not touched while it is
        // still being initialised.
        return p;
    }();
    // Returned by reference to avoid handing out copies of the hash. The object lasts until the
    // static objects are destroyed at exit, so the reference stays valid for ordinary callers, and
    // being const it lets no one add or change a page.
    return p;
}

} // namespace

// The languages that have a guide, each as its code and its name written in that language itself,
// which is why the names do not go through Loc::t. The codes serve as keys in pages(), so a new
// language needs an entry here as well as its rows in the table; with the entry alone it would
// show its four sections empty.
const QList<std::pair<QString, QString>> &GrammarGuide::languages()
{
    // Built on first call and then shared, which lets pages() use it during its own initialisation
    // with no concern for the order in which globals are set up. "zh" and "fr" have to stay in the
    // list: sections() falls back to the first, and windowLanguage() may pick either one by
    // default.
    static const QList<std::pair<QString, QString>> l{
        {QStringLiteral("zh"), QStringLiteral("中文")},    {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("en"), QStringLiteral("English")}, {QStringLiteral("th"), QStringLiteral("ไทย")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},  {QStringLiteral("ru"), QStringLiteral("Русский")}};
    // A reference to the static list, so it can be kept or walked without a copy. The order is the
    // one written above, Chinese first and Russian last.
    return l;
}

// The ids of the four pages that each language has, in the order in which sections() returns them.
// They are internal keys, not text for display: sectionTitle() turns an id into its heading.
// Adding one here gives every language a new section at once, empty until the table has rows for
// it, and it needs its own branch in sectionTitle().
const QStringList &GrammarGuide::sectionIds()
{
    // The spelling must agree in three places: here, in the second column of the table and in the
    // comparisons of sectionTitle(). A change in only one of them compiles without complaint, but
    // rows go missing or a page takes the wrong heading.
    static const QStringList ids{QStringLiteral("ordre"), QStringLiteral("natures"), QStringLiteral("prep"),
                                 QStringLiteral("temps")};
    // Shared by reference in the same way as the list of languages, and read by pages() while it
    // sorts the table.
    return ids;
}

// All the pages of one language, ready to show in order. The code is compared whole and with its
// case, so it must be passed bare, as in languages(): "fr" finds the French pages, while "fr-CA"
// or "FR" would get the Chinese ones. The result does not say that a fallback took place. It is
// returned by value, but a QList shares its data until one side is modified, so this costs little
// and a caller's changes do not reach the stored pages.
QList<GrammarGuide::GSection> GrammarGuide::sections(const QString &lang)
{
    // The first call in the program pays here for sorting the whole table; later ones only do the
    // lookup that follows.
    const Pages &p = pages();
    // constFind leaves the hash as it is when the code is absent and lets one lookup both test for
    // the language and fetch its pages.
    const auto it = p.constFind(lang);
    // An unknown code gets the Chinese pages, so a caller has something to show instead of an
    // empty guide. value() would itself give an empty list if "zh" had no entry, which does not
    // happen as long as languages() contains it.
    return it == p.cend() ? p.value(QStringLiteral("zh")) : *it;
}

// The rows of a single page, for a caller that does not need the others. It goes through
// sections(), so an unknown language gives the Chinese rows of that page, whereas an unknown
// section gives an empty list. For example ("de", "prep") returns the Chinese "prep" rows, and
// ("fr", "verbs") returns nothing.
QList<GrammarGuide::GRow> GrammarGuide::rows(const QString &lang, const QString &section)
{
    // The loop runs over the temporary list returned by sections(), which the range-for keeps
    // alive until the loop ends. The rows are returned by value for that reason: a reference to
    // s.rows would be left dangling once the function returns.
    for (const GSection &s : sections(lang)) {
        // Ids are unique within a language, so the first match is the only one and the search can
        // stop there.
        if (s.id == section)
            return s.rows;
    }
    // Reached only when no section has this id. A page that exists but has no rows would give the
    // same empty list, so the result alone does not tell the two cases apart.
    return {};
}

// The heading of a page for the interface. The French text serves as the source string handed to
// Loc::t, so rewording it here also changes what is looked up there. The lookup is done on each
// call and nothing is kept in this function.
QString GrammarGuide::sectionTitle(const QString &section)
{
    // Compared directly with UTF-16 literals, which avoids building a QString for each test. The
    // match is exact and must follow the ids of sectionIds().
    if (section == u"ordre")
        return Loc::t(QStringLiteral("Ordre des mots"));
    // This is the page whose rows carry a key, such as "nom" or "verbe"; the rows of the other
    // three have none.
    if (section == u"natures")
        return Loc::t(QStringLiteral("Natures des mots"));
    // One heading covers both kinds of words because the page mixes them according to the
    // language: French prepositions such as « à », Japanese particles such as « は », and in
    // Chinese both 在 and 吗.
    if (section == u"prep")
        return Loc::t(QStringLiteral("Prépositions et particules"));
    // The last page has no test of its own, so "temps" and any id not recognised above share this
    // title. A new page without a branch of its own would therefore appear under the heading for
    // tenses.
    return Loc::t(QStringLiteral("Temps et aspects"));
}

// Picks the explanation of a row that suits the interface, not the language being studied: a
// Japanese row read under an English interface gives its English text. The row already holds all
// three versions, so the pages do not have to be rebuilt when the interface language changes; the
// caller only has to ask again. The head is not touched here.
QString GrammarGuide::rowText(const GRow &row)
{
    // Read once, so that both tests below concern the same language. It is the base language that
    // is compared; the choice between simplified and traditional Chinese is a separate question,
    // asked only in the Chinese branch.
    const QString lang = Loc::baseLang();
    if (lang == u"en")
        return row.en;
    // The conversion applies only to the explanation and only under a traditional Chinese
    // interface; otherwise the table's text is returned unchanged. The row is const and keeps its
    // simplified text, so switching script later starts again from the same source and does not
    // convert a text twice.
    if (lang == u"zh")
        return Loc::isTraditional() ? HantCache::toTraditional(row.zh) : row.zh;
    // Covers French and every interface language for which the table has no column. A Thai
    // interface, for example, gets the French explanation even on the Thai pages, since the
    // language of the page plays no part here.
    return row.fr;
}

// Which guide to open for a given word. The decision belongs to GrammarGuideLang::forWord; this
// function lets callers reach it through the same class as the rest of the guide and adds no rule
// of its own.
QString GrammarGuide::guideLanguage(const QString &lang, const QString &text)
{
    // Both the language and the text are passed on as received, and the answer is returned as it
    // comes, without being checked against languages(). If it had no pages, sections() would apply
    // its fallback to Chinese.
    return GrammarGuideLang::forWord(lang, text);
}

// The language a guide window starts on. The order of preference is the language asked for, then
// the stored one, then a default drawn from the interface. It depends only on its three arguments
// and neither reads nor writes the stored choice, so the caller has to fetch that value
// beforehand. The result is not compared with languages(): a stored code that has no pages is
// returned as it is, and sections() then shows the Chinese ones.
QString GrammarGuide::windowLanguage(const std::optional<QString> &lang, const std::optional<QString> &stored,
                                     const QString &interfaceLang)
{
    // An explicit request wins over everything else, including a stored choice: with lang "ja" and
    // stored "ru", the window opens on "ja". Only the presence of a value is tested here, so a
    // caller with no particular wish has to pass nullopt.
    if (lang)
        return *lang;
    // The stored value needs two tests: it may be absent, or present but empty, and both count as
    // no choice made. The presence test comes first because reading through an optional that has
    // no value is undefined.
    if (stored && !stored->isEmpty())
        return *stored;
    // With nothing asked for or stored, the default avoids teaching readers the language of their
    // own interface: a Chinese interface starts on French, any other on Chinese. Thus "zh" gives
    // "fr", while "fr", "en" and "th" give "zh". The comparison is with the bare code, so a longer
    // tag such as "zh-TW" would not count as Chinese and would give "zh".
    return interfaceLang == u"zh" ? QStringLiteral("fr") : QStringLiteral("zh");
}
