/*
 * Puts together names, addresses and numbers by picking from comma-separated lists with the
 * caller's random generator. Each pick advances that generator, so changing a list or the order of
 * picks changes what follows. Barcodes depend on the product number alone.
 */
#include "shop/names.h"

#include <QStringList>

namespace shop {
namespace {

// An entry that is listed several times comes up more often: the first surname in personName fills
// 3 of 22 places.
QString oneOf(const char* choices, QRandomGenerator& random) {
    const QStringList list = QString(choices).split(',');
    return list[random.bounded(list.size())];
}

QString digits(int count, QRandomGenerator& random) {
    QString text;
    while (text.size() < count)
        text += QString::number(random.bounded(10));
    return text;
}

// Brings the sum up to the next multiple of ten: 57 gives 3. The outer remainder turns 10 into 0
// for a sum such as 60.
QString checkDigit(int sum) {
    return QString::number((10 - sum % 10) % 10);
}

} // namespace

// Built once and shared. The order matters, because the generator derives group codes and the
// class of each product from the position.
const QList<ProductClass>& productClasses() {
    static const QList<ProductClass> classes{
        {"음료", "보리차,사이다,오렌지주스,식혜,생수,캔커피,옥수수차,탄산수,두유,매실음료", "250ml,500ml,1.5L,2L", "병",
         800, 3800, true},
        {"과자", "감자칩,쌀과자,초코쿠키,새우스낵,약과,양갱,버터비스킷,팝콘,땅콩캔디,젤리", "60g,90g,150g,300g", "봉",
         1000, 4800, true},
        {"라면/면류", "얼큰라면,짜장라면,비빔면,소면,칼국수,당면,우동,메밀국수", "120g,500g,5개입", "봉", 900, 5500,
         true},
        {"유제품", "딸기우유,요구르트,슬라이스치즈,버터,플레인요거트,바나나우유", "200ml,450g,4개입", "개", 1200, 7500,
         true},
        {"채소", "양파,대파,감자,애호박,깻잎,콩나물,당근,시금치,오이,풋고추", "200g,500g,1kg", "봉", 1000, 6500, false},
        {"과일", "사과,배,감귤,딸기,포도,참외,단감,방울토마토", "500g,1kg,3kg", "팩", 4500, 24000, false},
        {"정육/수산", "삼겹살,목살,닭가슴살,불고기감,고등어,오징어,갈치,바지락", "300g,600g,1kg", "팩", 5000, 32000,
         false},
        {"양념/소스", "진간장,고추장,된장,참기름,현미식초,물엿,굴소스,마요네즈", "300g,500g,1kg", "개", 2500, 14000,
         true},
        {"냉동식품", "왕만두,떡갈비,돈까스,볶음밥,어묵,핫도그,동그랑땡", "350g,700g,1kg", "봉", 3500, 12000, true},
        {"주류", "소주,생막걸리,맥주,복분자주,청주", "360ml,500ml,750ml", "병", 1500, 9500, true},
        {"생활용품", "주방세제,화장지,치약,샴푸,물티슈,고무장갑,섬유유연제,건전지", "소,중,대", "개", 1500, 19000,
         true},
    };
    return classes;
}

Goods goodsOf(const ProductClass& productClass, int number, QRandomGenerator& random) {
    const QStringList goods = QString(productClass.goods).split(',');
    QString name =
        oneOf("솔뫼,달보드레,한아름뜰,늘해랑,고운들,새벽샘,가람터,산여울,도담골,미리내뜰,들꽃재,온새미", random) + ' ';
    // After two rounds through the goods an extra word keeps names apart: with ten goods, numbers
    // from 20 on get one.
    if (number >= goods.size() * 2)
        name += oneOf("실속,알뜰,으뜸,특선,명품,가족,한입,고급,정성,옛날,기획,새", random) + ' ';
    return {name + goods[number % goods.size()], oneOf(productClass.sizes, random)};
}

QString personName(QRandomGenerator& random) {
    QString name = oneOf("김,김,김,이,이,박,박,최,정,강,조,윤,장,임,한,오,서,신,권,황,안,송", random);
    name += oneOf("민,서,지,현,수,영,정,은,도,하,재,성,미,경,태,선,혜,동", random);
    return name + oneOf("준,연,우,호,희,진,아,훈,숙,철,원,빈,경,석,주,란,규,자", random);
}

QString supplierName(QRandomGenerator& random) {
    const QString name =
        oneOf("가온길,나래뜰,다솜골,라온터,마루재,바름들,새솔길,아람터,여울목,한울재,푸른샘,큰들녘", random);
    return name + oneOf("유통,상사,식품,물산,농산,상회,종합상사,푸드", random);
}

QString streetAddress(QRandomGenerator& random) {
    QString address = oneOf("서울 마포구,서울 은평구,서울 서대문구,경기 고양시,경기 부천시", random) + ' ';
    address += oneOf("솔바람로,은행나무길,새터말로,느티울길,달맞이로,샛강변길,꽃내음로", random);
    return address + ' ' + QString::number(random.bounded(1, 240));
}

// Seven digits after the fixed 0 give the form 02-0123-4567.
QString phoneNumber(const QString& areaCode, QRandomGenerator& random) {
    // No exchange starts with 0, so an SMS sent from the demo shop reaches nobody.
    return areaCode + "-0" + digits(7, random).insert(3, '-');
}

QString businessNumber(QRandomGenerator& random) {
    constexpr int weights[] = {1, 3, 7, 1, 3, 7, 1, 3, 5};
    QString number = '1' + digits(8, random);
    // The ninth digit counts twice: here the tens of its product with 5, and in the loop the whole
    // product. For 123456789 that is 4 + 165 = 169, so the check digit is 1 and the result
    // 123-45-67891.
    int sum = number[8].digitValue() * 5 / 10;
    for (int i = 0; i < 9; ++i)
        sum += number[i].digitValue() * weights[i];
    // The later hyphen goes in first, so that it does not shift the place of the other.
    return number.append(checkDigit(sum)).insert(5, '-').insert(3, '-');
}

// Weights alternate between 1 and 3 from the left. Product 1 gives 880999000001 with the sum 98,
// so the barcode ends in 2.
QString barcodeOf(int productNumber) {
    const QString code = QString("880999%1").arg(productNumber, 6, 10, QChar('0'));
    int sum = 0;
    for (int i = 0; i < code.size(); ++i)
        sum += code[i].digitValue() * (i % 2 ? 3 : 1);
    return code + checkDigit(sum);
}

} // namespace shop
