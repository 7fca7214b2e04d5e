#pragma once

#include "gradetexts.h"
#include "mastery.h"
#include "taggedsenses.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QUuid>
#include <optional>

// A further sense of a kept text, kept with its own sentence.
struct Sense
{
    QString meaning;
    QString sentence;
    QString target;
    double date = 0; // seconds since 2001-01-01 UTC
    std::optional<QString> sentenceMeaning;
    std::optional<QString> sentenceAuto;

    bool operator==(const Sense &) const = default;
};

// One thing the user kept: a word, a structure or a whole phrase, with the
// sense it was kept for, its sentence, where it came from and its review
// history. Fields keep the order and names of the file's keys.
struct SavedWord
{
    QUuid id;
    QString word;
    QString lang;
    QString pinyin;
    QString simp;
    QString trad;
    QString definition;
    QMap<QString, QString> translations;
    QString context;
    double date = 0; // seconds since 2001-01-01 UTC
    std::optional<qint64> hits;
    std::optional<QString> kind;
    std::optional<double> lastSeen;
    std::optional<QString> source;
    std::optional<QString> place;
    std::optional<QString> app;
    std::optional<qint64> reviewStep;
    std::optional<double> reviewDue;
    std::optional<qint64> seen;
    std::optional<QString> theme;
    std::optional<qint64> confidence;
    std::optional<QString> sentenceMeaning;
    std::optional<QString> sentenceAuto;
    std::optional<QList<Sense>> senses;
    std::optional<qint64> senseTurn;
    std::optional<QString> archived;
    std::optional<QString> fullContext;
    std::optional<qint64> reviews;
    std::optional<bool> triaged;
    std::optional<qint64> meaningOK;
    // The senses `definition` joins, each with its part of speech as data,
    // shown with the labels of the interface language. Absent from records
    // kept before; a value that cannot be read is left out, the record kept.
    std::optional<QList<TaggedSense>> taggedSenses;

    bool operator==(const SavedWord &) const = default;

    // A new record: a fresh id, kept now, every optional field absent.
    static SavedWord make(const QString &word, const QString &lang, const QString &definition,
                          const QString &context, const QString &pinyin = {});

    struct SensePair
    {
        QString sentence;
        QString meaning;
    };
    QList<SensePair> allSenses() const;
    int currentSenseIndex() const;
    qint64 hitCount() const { return hits.value_or(1); }
    QString kindLabel() const;
    bool isChengyu() const;
    // `reviewDue`, or a day after the word was kept when never scheduled.
    double dueDate() const;
    bool isDue(double now) const;
    bool isEarly(double now) const { return reviewDue && *reviewDue > now; }
    Mastery mastery() const { return MasteryLevel::of(reviewStep, archived); }
    int level() const;
    bool isKnown() const;

    // The due list's order: by `reviewDue`, or `date`, ascending.
    static bool dueOrder(const SavedWord &a, const SavedWord &b);
    // The review deck's order: triaged first, more stars, earlier due.
    static bool reviewOrder(const SavedWord &a, const SavedWord &b);
    // Seconds until the next review if graded now.
    double nextInterval(int grade, double now) const;
    // When the word would come back with `grade`, and the level it would reach.
    GradeTexts::Caption nextReviewCaption(int grade, double now) const;

    // File form. Reading fails (nullopt) on a missing or null required key or
    // a value of the wrong type; unknown members are ignored.
    static std::optional<SavedWord> fromJson(const QJsonObject &o);
    // Appends this record as a pretty-printed object at the given indent.
    void appendJson(QByteArray &out, int indent) const;
};

// The whole file: a JSON array of records, all or nothing.
namespace SavedWordFile {
std::optional<QList<SavedWord>> decode(const QByteArray &bytes);
QByteArray encode(const QList<SavedWord> &words);
// The same into `out`, whose memory is reused: the store keeps one buffer
// for its many saves of a large list.
void encodeInto(QByteArray &out, const QList<SavedWord> &words);
} // namespace SavedWordFile
