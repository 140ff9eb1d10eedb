#pragma once
#include <QColor>
#include <QPixmap>
#include <QString>

// The program's pictures, drawn rather than shipped: tiles, corner images, logo and banners.
namespace artwork {

enum class Tile { Clienti, Agenti, Magazzino, Scadenzario, Registro, Statistiche };
enum class Corner { Info, Guida, Copyright, Esci };

QPixmap tilePicture(Tile tile, int size);
QPixmap cornerPicture(Corner corner, int size);

// The round product mark and the wide banner with the product's name beside it.
QPixmap productLogo(int size);
QPixmap productBanner(int width, int height);
// The maker's banner: a globe and the web address.
QPixmap siteBanner(const QString& address, int width, int height);

} // namespace artwork
