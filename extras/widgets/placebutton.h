#pragma once

#include <QToolButton>
#include <QWidget>

class TileLoader;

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
// credit, and its map once a tile of it arrives; a place not found says so.
class PlaceMapView : public QWidget
{
    Q_OBJECT
public:
    // `tiles` null: the program's shared tile loader.
    PlaceMapView(const QString &query, const QString &lang, TileLoader *tiles = nullptr, QWidget *parent = nullptr);

private:
    void showPlace(double lat, double lon, double meters, const QString &label, const QString &credit);
    void showNotFound();
    void refit();

    TileLoader *m_tiles;
};
