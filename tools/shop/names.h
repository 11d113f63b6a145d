// Invented but plausible Korean people, businesses and goods for generated shops.
#pragma once

#include <QList>
#include <QRandomGenerator>
#include <QString>

namespace shop {

struct ProductClass {
    const char* name;
    const char* goods; // separated by commas, as are the sizes
    const char* sizes;
    const char* unit;
    int lowestPrice;
    int highestPrice;
    bool taxed;
};

const QList<ProductClass>& productClasses();

struct Goods {
    QString name;
    QString size;
};

// The same generator state gives the same names.
Goods goodsOf(const ProductClass& productClass, int number, QRandomGenerator& random);
QString personName(QRandomGenerator& random);
QString supplierName(QRandomGenerator& random);
QString streetAddress(QRandomGenerator& random);
QString phoneNumber(const QString& areaCode, QRandomGenerator& random);
QString businessNumber(QRandomGenerator& random); // with a valid check digit
QString barcodeOf(int productNumber);             // EAN-13

} // namespace shop
