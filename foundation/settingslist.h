#pragma once

// Every user preference, in order: X(type, name, read rule, default).
// The user-defaults key of each is its name. Read rules at start-up:
//   Typed   the stored value when it is of the field's type, else the default
//   Integer the lenient integer read (0 when absent)
//   Boolean the lenient boolean read (false when absent)
//   String  the stored string, else the default
// A few defaults are computed at start-up instead (see settings.cpp).
#define ORLYN_SETTINGS(X)                                                   \
    X(bool, enabled, Typed, true)                                           \
    X(double, delay, Typed, 0.1)                                            \
    X(qint64, modifier, Integer, 0)                                         \
    X(bool, autoSpeak, Boolean, false)                                      \
    X(QString, zhVoice, String, QStringLiteral("zh-TW"))                    \
    X(qint64, zhMode, Typed, 0)                                             \
    X(qint64, frMode, Typed, 0)                                             \
    X(qint64, enMode, Typed, 0)                                             \
    X(qint64, thMode, Typed, 1)                                             \
    X(qint64, jaMode, Typed, 0)                                             \
    X(qint64, ruMode, Typed, 0)                                             \
    X(QString, dictJA, String, QStringLiteral(""))                                \
    X(QString, dictRU, String, QStringLiteral(""))                                \
    X(bool, jaToFR, Typed, true)                                            \
    X(bool, jaToEN, Typed, true)                                            \
    X(bool, ruToFR, Typed, true)                                            \
    X(bool, ruToEN, Typed, true)                                            \
    X(qint64, plMode, Typed, 2)                                             \
    X(bool, plToFR, Typed, true)                                            \
    X(bool, plToEN, Typed, true)                                            \
    X(bool, exPL, Typed, false)                                             \
    X(QString, prefLatin, String, QStringLiteral(""))                             \
    X(QString, prefHan, String, QStringLiteral("zh"))                       \
    X(QString, dictFR, String, QStringLiteral(""))                                \
    X(QString, dictEN, String, QStringLiteral(""))                                \
    X(QString, dictTH, String, QStringLiteral(""))                                \
    X(bool, debugLog, Typed, false)                                         \
    X(qint64, zhScript, Integer, 0)                                         \
    X(double, popupScale, Typed, 1.0)                                       \
    X(bool, zoomShrink, Typed, true)                                        \
    X(bool, showConj, Typed, true)                                          \
    X(bool, zhToFR, Typed, true)                                            \
    X(bool, showInDock, Typed, true)                                        \
    X(qint64, popupTheme, Typed, 6)                                         \
    X(bool, showParts, Typed, true)                                         \
    X(bool, frToEN, Typed, true)                                            \
    X(bool, frToZH, Typed, true)                                            \
    X(bool, enToFR, Typed, true)                                            \
    X(bool, enToZH, Typed, true)                                            \
    X(bool, thToEN, Typed, true)                                            \
    X(bool, thToFR, Typed, true)                                            \
    X(bool, thToZH, Typed, true)                                            \
    X(bool, frToTH, Typed, false)                                           \
    X(bool, enToTH, Typed, false)                                           \
    X(bool, zhToTH, Typed, false)                                           \
    X(qint64, toggleKey, Typed, 0)                                          \
    X(bool, exFR, Typed, true)                                              \
    X(bool, exEN, Typed, true)                                              \
    X(bool, exZHs, Typed, true)                                             \
    X(bool, exZHt, Typed, false)                                            \
    X(bool, exTH, Typed, false)                                             \
    X(bool, exJA, Typed, false)                                             \
    X(bool, exRU, Typed, false)                                             \
    X(qint64, aiProvider, Integer, 0)                                       \
    X(bool, dailyReview, Typed, true)                                       \
    X(bool, autoThemes, Typed, true)                                        \
    X(qint64, aiBackup, Integer, 0)                                         \
    X(bool, aiBackupInChina, Typed, true)                                   \
    X(QString, claudeModel, String, QStringLiteral("claude-haiku-4-5-20251001")) \
    X(QString, openaiModel, String, QStringLiteral("gpt-4o-mini"))          \
    X(QString, deepseekModel, String, QStringLiteral("deepseek-flash"))     \
    X(bool, selectChip, Typed, true)                                        \
    X(bool, selectIcon, Typed, true)                                        \
    X(bool, innerHover, Typed, false)                                       \
    X(QString, uiLang, String, QStringLiteral("auto"))                      \
    X(QString, appIcon, String, QStringLiteral("west"))                     \
    X(double, popupWidth, Typed, 1.0)                                       \
    X(double, popupBlur, Typed, 0.0)                                        \
    X(double, maxHeightPct, Typed, 0.9)                                     \
    X(double, minHeightPct, Typed, 0.0)                                     \
    X(qint64, unitSystem, Integer, 0)                                       \
    X(QString, currency, String, QStringLiteral("auto"))
