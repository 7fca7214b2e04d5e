#pragma once

#include <QToolButton>
#include <QWidget>

// The map button of a looked-up place; its popover shows the place.
class PlaceButton : public QToolButton
{
    Q_OBJECT
public:
    PlaceButton(const QString &query, const QString &lang, QWidget *parent = nullptr);

private:
    void openMap();
    QString m_query;
    QString m_lang;
};

// The place of a query: from the gazetteer at once, else from the search
// service (a progress line while it answers). Its label, coordinates and
// credit; a place not found says so.
class PlaceMapView : public QWidget
{
    Q_OBJECT
public:
    PlaceMapView(const QString &query, const QString &lang, QWidget *parent = nullptr);

private:
    void showPlace(double lat, double lon, const QString &label, const QString &credit);
    void showNotFound();
};
