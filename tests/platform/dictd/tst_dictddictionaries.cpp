/*
 * Builds small dictd databases in temporary folders and checks what the dictionary reader and the
 * dictzip reader make of them. The helpers at the top write the index lines and the compressed
 * text byte by byte, so the tests know where a record or chunk begins. One folder, filled before
 * the first test, serves the lookups by word; tests that damage or complete a database make a
 * folder of their own. Lookups go from a search word through the folded index key to an offset and
 * length, and from there to the text.
 */
#include "dictddictionaries.h"
#include "dictzipfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

#include <algorithm>

namespace {

// Writes a number as dictd indexes do: base 64 digits, the highest first, without padding. 80 is 1
// * 64 + 16 and gives "BQ". The number must not be negative, or the remainder would index before
// the alphabet.
QByteArray base64Number(qint64 n)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray out;
    // The body runs once even for 0, so the offset of the first record comes out as "A" and not as
    // an empty column.
    do {
        out.prepend(alphabet[n % 64]);
        n /= 64;
    } while (n > 0);
    return out;
}

// Low byte first, as gzip stores its numbers: 0x1234 becomes 34 12.
void putU16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xff)).append(char(v >> 8));
}

void putU32(QByteArray &b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

// A dictzip file: gzip with the chunk table in the header's extra field and
// the text deflated chunk by chunk, each ended by a full flush.
QByteArray dictzip(const QByteArray &text, int chunkLength)
{
    QList<QByteArray> chunks;
    z_stream zs{};
    // Negative window bits ask zlib for raw deflate data. The gzip header and trailer are written
    // by hand below, so zlib must not add a wrapper of its own.
    deflateInit2(&zs, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    for (qsizetype off = 0; off < text.size(); off += chunkLength) {
        QByteArray in = text.mid(off, chunkLength);
        // 100 bytes in chunks of 16 make seven chunks, the last of 4 bytes; only that one finishes
        // the stream. The others end in a full flush, which stops at a byte boundary and forgets
        // earlier text, so a reader can inflate a chunk without those before it.
        const bool last = off + chunkLength >= text.size();
        // Twice the chunk plus 64 bytes leaves room for chunks that grow when deflated and for the
        // flush marker, so one deflate call takes in the whole chunk.
        QByteArray out(chunkLength * 2 + 64, Qt::Uninitialized);
        zs.next_in = reinterpret_cast<Bytef *>(in.data());
        zs.avail_in = uInt(in.size());
        zs.next_out = reinterpret_cast<Bytef *>(out.data());
        zs.avail_out = uInt(out.size());
        deflate(&zs, last ? Z_FINISH : Z_FULL_FLUSH);
        // avail_out is the room left over, so what remains after the cut is the compressed chunk,
        // whose size goes into the table.
        out.resize(out.size() - zs.avail_out);
        chunks << out;
    }
    deflateEnd(&zs);

    // The subfield starts with its two letters and its own length, which counts what follows: 6
    // bytes for version, chunk length and chunk count, then 2 for each chunk. Seven chunks give 6
    // + 14 = 20, and 24 bytes for the extra field as a whole.
    QByteArray extra("RA");
    putU16(extra, quint16(6 + 2 * chunks.size()));
    putU16(extra, 1);
    putU16(extra, quint16(chunkLength));
    putU16(extra, quint16(chunks.size()));
    for (const QByteArray &c : chunks)
        putU16(extra, quint16(c.size()));

    QByteArray file;
    // The gzip magic bytes, method 8 for deflate, and the flags for an extra field (4) and a file
    // name (8). The two must follow the fixed header in that order.
    file.append(char(0x1f)).append(char(0x8b)).append(char(8)).append(char(4 | 8));
    putU32(file, 0);
    file.append(char(2)).append(char(3));
    putU16(file, quint16(extra.size()));
    file += extra;
    file += QByteArray("test.dict", 10); // name with its NUL
    for (const QByteArray &c : chunks)
        file += c;
    // The gzip trailer holds the checksum and length of the uncompressed text, not of the chunks.
    putU32(file, quint32(crc32(0, reinterpret_cast<const Bytef *>(text.constData()), uInt(text.size()))));
    putU32(file, quint32(text.size()));
    return file;
}

// One index line and the text it points to. The key is written as given, so a test must spell it
// the way the index should hold it.
struct Record
{
    QByteArray key;
    QByteArray text;
    QByteArray headword = {}; // fourth index column; empty: none
};

// Writes NAME.index and NAME.dict.dz (or NAME.dict) into the folder.
void writeDatabase(const QString &folder, const QString &name, const QList<Record> &records, bool compressed = true,
                   int chunkLength = 16)
{
    QByteArray text;
    QList<QByteArray> lines;
    for (const Record &r : records) {
        // The offset is the length of the text so far, so the line must be built before the record
        // is appended below. The first French record is 39 bytes long: its line ends in "A" and
        // "n", and the next record starts at "n".
        QByteArray line = r.key + '\t' + base64Number(text.size()) + '\t' + base64Number(r.text.size());
        if (!r.headword.isEmpty())
            line += '\t' + r.headword;
        lines << line;
        text += r.text;
    }
    // Sorted as dictfmt sorts them: on the folded key.
    const auto folded = [](const QByteArray &line) {
        return DictdDictionaries::indexKey(QString::fromUtf8(line.left(line.indexOf('\t')))).toUtf8();
    };
    // Stable, so records sharing a key keep the order in which the test lists them; the rows with
    // two records of "a" or "Water" depend on it.
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const QByteArray &a, const QByteArray &b) { return folded(a) < folded(b); });
    QFile index(QDir(folder).filePath(name + u".index"_qs));
    // A failed check leaves only this helper: the test is marked as failed, but its caller goes
    // on. Both files are closed when the helper returns, so their contents can then be read.
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write(lines.join('\n') + '\n');
    QFile dict(QDir(folder).filePath(name + (compressed ? u".dict.dz"_qs : u".dict"_qs)));
    QVERIFY(dict.open(QIODevice::WriteOnly));
    dict.write(compressed ? dictzip(text, chunkLength) : text);
}

} // namespace

// m_dir is written in initTestCase, which Qt Test runs before the other slots, and is only read
// after that. A test that changes files uses its own folder, so the order of the tests does not
// matter.
class DictdDictionariesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void available();
    void records_data();
    void records();
    void textDefinition_data();
    void textDefinition();
    void damagedTextGivesNoText();
    void brokenDatabaseTriedAgainOnceChanged();
    void indexWithoutLineBreaks();
    void dictzipRanges_data();
    void dictzipRanges();
    void dictzipCutAfterOpen();
    void indexKey_data();
    void indexKey();
    void languagesOf_data();
    void languagesOf();

private:
    QTemporaryDir m_dir;
    // A dictionary is identified by its path without the .index or .dict ending.
    QString id(const QString &name) const { return m_dir.filePath(name); }
};

void DictdDictionariesTest::initTestCase()
{
    // Written compressed with the default chunks of 16 bytes, so that even short records cross
    // chunk borders. The leading blank in the database's name is not to show up in the name the
    // reader reports.
    writeDatabase(m_dir.path(), u"freedict-fra-eng"_qs,
                  {{"00databaseshort", " French-English Test Dictionary ver. 1\n"},
                   {"maison", "maison /mɛzɔ̃/ <n, fem>\nhouse\n"},
                   {"taxe doctroi", "taxe d'octroi /taks/ <n>\nexcise, excise-duty\n"},
                   {"a", "a /a/ <prep>\nto, at\n"},
                   {"a", "a- <prefix>\nnot\n"},
                   {"abatjour", "abat-jour <n>\nlampshade, a rather long text that spans many chunks of the file\n"},
                   {"être", "être /ɛtʀ/ <v>\nbe\n"}});
    // Stored as a plain .dict file. In folded order "wat" comes before "Water", while by raw bytes
    // the capital would come first; a search that compares unfolded keys would therefore go astray
    // in this index.
    writeDatabase(m_dir.path(), u"gcide"_qs,
                  {{"00-database-short", "00-database-short\n     Collaborative International Dictionary of English\n"},
                   {"house", "House \\House\\, n.\n  A dwelling.\n", "House"},
                   {"maison", "Maison, n. (Obs.) A house.\n<old>\n"},
                   {"Water", "Water \\Wa\"ter\\, n.\n   1. The fluid.\n      [1913 Webster]\n"},
                   {"Water", "Water \\Wa\"ter\\, v. t.\n   1. To wet.\n"},
                   {"Waterfall", "Waterfall \\Wa\"ter*fall`\\, n.\n   A fall.\n"},
                   {"wat", "wat \\wat\\, a.\n   Wet.\n"}},
                  false);
    // An index without its text is no dictionary.
    QFile broken(m_dir.filePath(u"broken.index"_qs));
    // No broken.dict or broken.dict.dz is written beside it.
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("word\tA\tB\n");
}

void DictdDictionariesTest::available()
{
    DictdDictionaries dicts(m_dir.path());
    QList<SystemDictionaries::Dictionary> got = dicts.available();
    // Sorted here so that the test does not depend on the order in which the folder is listed.
    std::sort(got.begin(), got.end(), [](const auto &a, const auto &b) { return a.name < b.name; });
    // Three indexes lie in the folder, and the one without text must not count. The size is
    // checked before the two entries are looked at.
    QCOMPARE(got.size(), 2);
    QCOMPARE(got[0], (SystemDictionaries::Dictionary{u"Collaborative International Dictionary of English"_qs,
                                                     id(u"gcide"_qs), {u"en"_qs}}));
    QCOMPARE(got[1], (SystemDictionaries::Dictionary{u"French-English Test Dictionary ver. 1"_qs,
                                                     id(u"freedict-fra-eng"_qs), {u"fr"_qs, u"en"_qs}}));
    QVERIFY(dicts.canSearchRecords());
}

void DictdDictionariesTest::records_data()
{
    QTest::addColumn<QString>("dictionary");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("headwords"); // "-" for none
    // An empty list means the lookup is to return no value at all, not an empty list of records.
    QTest::addColumn<QStringList>("texts");

    const QString fr = u"freedict-fra-eng"_qs;
    const QString maison = u"<p><b>maison</b> /mɛzɔ̃/</p><p><i>noun feminine</i></p><ol><li>house</li></ol>"_qs;
    QTest::addRow("exact") << fr << "maison" << QStringList{"maison"} << QStringList{maison};
    QTest::addRow("case folded") << fr << "Maison" << QStringList{"maison"} << QStringList{maison};
    // The apostrophe is dropped from the search to reach the key "taxe doctroi", yet the headword
    // comes back with it, as the record's text spells it.
    QTest::addRow("punctuation left out of the key")
        << fr << "taxe d'octroi" << QStringList{"taxe d'octroi"}
        << QStringList{"<p><b>taxe d'octroi</b> /taks/</p><p><i>noun</i></p><ol><li>excise, excise-duty</li></ol>"};
    QTest::addRow("several records of one key, index order")
        << fr << "a" << QStringList{"a", "a"}
        << QStringList{"<p><b>a</b> /a/</p><p><i>preposition</i></p><ol><li>to, at</li></ol>",
                       "<p><b>a-</b></p><ol><li>not</li></ol>"};
    // The record is 79 bytes long and so touches at least five chunks of 16, which must be joined
    // without gaps.
    QTest::addRow("text across chunks")
        << fr << "abat-jour" << QStringList{"abat-jour"}
        << QStringList{"<p><b>abat-jour</b></p><p><i>noun</i></p><ol><li>lampshade, a rather long text that spans "
                       "many chunks of the file</li></ol>"};
    QTest::addRow("accented key") << fr << u"Être"_qs << QStringList{u"être"_qs}
                                  << QStringList{u"<p><b>être</b> /ɛtʀ/</p><p><i>verb</i></p><ol><li>be</li></ol>"_qs};
    QTest::addRow("headword from the index") << u"gcide"_qs << "house" << QStringList{"House"}
                                             << QStringList{"<p><b>House</b></p><p><i>noun</i></p><ol><li>A dwelling.</li></ol>"};
    // This text has no layout the parser knows, so its lines are joined by breaks and its angle
    // brackets escaped.
    QTest::addRow("plain text file, unknown layout kept line by line")
        << u"gcide"_qs << "MAISON" << QStringList{"Maison"}
        << QStringList{"<p>Maison, n. (Obs.) A house.<br>&lt;old&gt;</p>"};
    // Both records of the key are wanted, but not "Waterfall" right after them: the whole key must
    // match, not its beginning.
    QTest::addRow("index keys in their own case, sorted folded")
        << u"gcide"_qs << "water" << QStringList{"Water", "Water"}
        << QStringList{"<p><b>Water</b></p><p><i>noun</i></p><ol><li>The fluid.</li></ol>",
                       "<p><b>Water</b></p><p><i>verb</i></p><ol><li>To wet.</li></ol>"};
    QTest::addRow("absent") << fr << "zzz" << QStringList{} << QStringList{};
    // A blank survives the folding and sorts before the digits of "00databaseshort", so the search
    // ends at the very start of the index.
    QTest::addRow("before every key") << fr << " " << QStringList{} << QStringList{};
    QTest::addRow("empty search") << fr << "" << QStringList{} << QStringList{};
    QTest::addRow("unknown dictionary") << u"nothing"_qs << "maison" << QStringList{} << QStringList{};
    QTest::addRow("index without text") << u"broken"_qs << "word" << QStringList{} << QStringList{};
}

void DictdDictionariesTest::records()
{
    QFETCH(QString, dictionary);
    QFETCH(QString, search);
    QFETCH(QStringList, headwords);
    QFETCH(QStringList, texts);
    DictdDictionaries dicts(m_dir.path());
    const auto got = dicts.records(id(dictionary), search);
    // Having a value and having texts must go together, so an empty list of records would fail the
    // rows that find nothing.
    QCOMPARE(got.has_value(), !texts.isEmpty());
    if (!got)
        return;
    QStringList gotHeads;
    QStringList gotTexts;
    for (const auto &r : *got) {
        // A missing headword or text becomes "-", so it shows up in the comparison instead of
        // passing for an empty string.
        gotHeads << r.headword.value_or(u"-"_qs);
        gotTexts << r.text.value_or(u"-"_qs);
    }
    QCOMPARE(gotHeads, headwords);
    QCOMPARE(gotTexts, texts);
}

void DictdDictionariesTest::textDefinition_data()
{
    QTest::addColumn<QString>("dictionary"); // empty: the defaults
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("text"); // empty: none

    QTest::addRow("named dictionary") << u"freedict-fra-eng"_qs << "maison"
                                      << u"maison /mɛzɔ̃/ noun feminine 1 house"_qs;
    // Both databases have "maison"; the one whose name starts with "Collaborative" comes before
    // "French-English". Its unparsed text keeps its line break and brackets, since this is plain
    // text and not HTML.
    QTest::addRow("defaults: first by name, unknown layout as written") << "" << "maison"
                                                                         << "Maison, n. (Obs.) A house.\n<old>";
    QTest::addRow("defaults: the one that has it") << "" << "abat-jour"
                                                    << "abat-jour noun 1 lampshade, a rather long text that spans "
                                                       "many chunks of the file";
    // The second record continues the first without repeating the headword, and its numbers start
    // again at 1 under the verb.
    QTest::addRow("records of one word make one definition")
        << u"gcide"_qs << "Water" << "Water noun 1 The fluid. verb 1 To wet.";
    QTest::addRow("none") << "" << "zzz" << "";
}

void DictdDictionariesTest::textDefinition()
{
    QFETCH(QString, dictionary);
    QFETCH(QString, word);
    QFETCH(QString, text);
    DictdDictionaries dicts(m_dir.path());
    // An empty name stays an empty string, which asks for the defaults; passed through id() it
    // would turn into a path.
    const auto got = dicts.textDefinition(dictionary.isEmpty() ? QString() : id(dictionary), word);
    QCOMPARE(got.value_or(QString()), text);
}

void DictdDictionariesTest::damagedTextGivesNoText()
{
    QTemporaryDir dir;
    writeDatabase(dir.path(), u"cut"_qs, {{"a", "first record text\n"}, {"b", "second record, further on\n"}});
    DictdDictionaries dicts(dir.path());
    // This first lookup must succeed: it has the database opened while the file is still whole.
    QVERIFY(dicts.records(dir.filePath(u"cut"_qs), u"a"_qs));

    // Cut the compressed text short after the dictionary was opened.
    QFile f(dir.filePath(u"cut.dict.dz"_qs));
    // ReadWrite keeps the contents; WriteOnly alone would empty the file before it could be
    // halved.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.resize(f.size() / 2));
    f.close();
    // Its chunk table no longer fits the file: nothing comes back, and
    // nothing reads past the end.
    const auto got = dicts.records(dir.filePath(u"cut"_qs), u"b"_qs);
    // Either no result or a record without text will do. value(0) on an empty list gives a default
    // record, so that case passes too.
    QVERIFY(!got || !got->value(0).text);
}

void DictdDictionariesTest::brokenDatabaseTriedAgainOnceChanged()
{
    QTemporaryDir dir;
    QFile index(dir.filePath(u"late.index"_qs));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // "A" is offset 0 and "Q" is length 16: the text written below has 17 bytes, and the last line
    // break is left out.
    index.write("word\tA\tQ\n");
    index.close();
    DictdDictionaries dicts(dir.path());
    const QString late = dir.filePath(u"late"_qs);
    QVERIFY(!dicts.records(late, u"word"_qs)); // its text is not there yet

    // The package finishes unpacking: the same object now opens it.
    QFile text(dir.filePath(u"late.dict"_qs));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("word\n   1. Said.\n");
    text.close();
    // The failed lookup above must not be remembered for good; the reader has to notice that the
    // text has arrived.
    const auto got = dicts.records(late, u"word"_qs);
    QVERIFY(got);
    QCOMPARE(got->value(0).text.value_or(QString()), u"<p>word<br>1. Said.</p>"_qs);
}

void DictdDictionariesTest::indexWithoutLineBreaks()
{
    // A damaged index, megabytes on one line: searches end, finding nothing,
    // and the other databases of the folder still answer.
    QTemporaryDir dir;
    writeDatabase(dir.path(), u"good"_qs, {{"word", "word /w/ <n>\nthing\n"}});
    QFile index(dir.filePath(u"flat.index"_qs));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // 4 MiB of one letter, with neither a tab nor a line break, so a search that looks for the
    // start or end of a line meets only the ends of the file.
    index.write(QByteArray(4 << 20, 'a'));
    index.close();
    QFile text(dir.filePath(u"flat.dict"_qs));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("a\n");
    text.close();
    DictdDictionaries dicts(dir.path());
    QVERIFY(!dicts.records(dir.filePath(u"flat"_qs), u"word"_qs));
    // The search through the defaults must get past the damaged database and still reach the good
    // one.
    QCOMPARE(dicts.textDefinition(QString(), u"word"_qs).value_or(QString()), u"word /w/ noun 1 thing"_qs);
}

void DictdDictionariesTest::dictzipRanges_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("ok");
    QTest::addRow("inside one chunk") << 2 << 5 << true;
    // Bytes 10 to 49 lie in chunks 0 to 3, so the first and last are used only in part.
    QTest::addRow("across chunks") << 10 << 40 << true;
    QTest::addRow("to the very end") << 0 << 100 << true;
    // Reading nothing inside the file succeeds with an empty array, unlike a refused read, which
    // has no value.
    QTest::addRow("empty") << 50 << 0 << true;
    // 90 + 20 is past the 100 bytes, and the read is refused as a whole instead of returning the
    // 10 bytes there are.
    QTest::addRow("past the end") << 90 << 20 << false;
    QTest::addRow("negative") << -1 << 2 << false;
}

void DictdDictionariesTest::dictzipRanges()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(bool, ok);
    QByteArray text;
    // The alphabet repeats after 26 bytes and the chunks after 16, so no two chunks of this text
    // are alike, and a wrong chunk or a shifted start shows in the comparison.
    for (int i = 0; i < 100; ++i)
        text.append(char('a' + i % 26));
    QTemporaryDir dir;
    QFile f(dir.filePath(u"t.dict.dz"_qs));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dictzip(text, 16));
    f.close();
    DictzipFile dz(f.fileName());
    QVERIFY(dz.open());
    const auto got = dz.read(offset, length);
    QCOMPARE(got.has_value(), ok);
    if (ok)
        QCOMPARE(*got, text.mid(offset, length));
}

void DictdDictionariesTest::dictzipCutAfterOpen()
{
    QByteArray text(200, 'x');
    QTemporaryDir dir;
    QFile f(dir.filePath(u"t.dict.dz"_qs));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dictzip(text, 16));
    f.close();
    DictzipFile dz(f.fileName());
    // The chunk table is read while the file is whole, so the reads below work with a table that
    // promises more than the file still has.
    QVERIFY(dz.open());
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.resize(f.size() / 2));
    f.close();
    QVERIFY(dz.read(0, 10));       // the chunks still there
    // Bytes 150 to 189 lie in chunks 9 to 11 of 13, counted from 0, far behind the cut.
    QVERIFY(!dz.read(150, 40));    // past what is left: refused, not garbage
}

void DictdDictionariesTest::indexKey_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("key");
    QTest::addRow("lower case") << "Maison" << "maison";
    // The apostrophe vanishes without leaving a blank, so the parts around it grow together.
    QTest::addRow("punctuation out, blanks kept") << "Taxe d'Octroi" << "taxe doctroi";
    QTest::addRow("hyphen out") << "abat-jour" << "abatjour";
    QTest::addRow("accents kept") << u"Être"_qs << u"être"_qs;
    QTest::addRow("ideographs kept") << u"食べる"_qs << u"食べる"_qs;
    // Only the dots go; the blank after them stays at the front of the key, as the key is not
    // trimmed.
    QTest::addRow("leading dots out") << u"... à"_qs << u" à"_qs;
}

void DictdDictionariesTest::indexKey()
{
    QFETCH(QString, word);
    QFETCH(QString, key);
    QCOMPARE(DictdDictionaries::indexKey(word), key);
}

void DictdDictionariesTest::languagesOf_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QStringList>("languages");
    // The three-letter codes are mapped and not just shortened: "jpn" becomes "ja".
    QTest::addRow("freedict pair") << "freedict-jpn-eng" << QStringList{"ja", "en"};
    QTest::addRow("English database") << "wn" << QStringList{"en"};
    // A name that tells nothing gives an empty list, not a guessed language.
    QTest::addRow("unknown") << "mystery" << QStringList{};
}

void DictdDictionariesTest::languagesOf()
{
    QFETCH(QString, base);
    QFETCH(QStringList, languages);
    QCOMPARE(DictdDictionaries::languagesOf(base), languages);
}

QTEST_GUILESS_MAIN(DictdDictionariesTest)
#include "tst_dictddictionaries.moc"
