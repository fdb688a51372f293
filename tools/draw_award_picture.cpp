// Draws the award window's picture, a racehorse with its jockey galloping on
// a racecourse, as a 300 x 191 JPEG:
//   g++ -std=c++20 -fPIC draw_award_picture.cpp $(pkg-config --cflags --libs Qt6Gui) -o draw
//   QT_QPA_PLATFORM=offscreen ./draw resources/Game/Hyoushou.jpg [preview.png]
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QPainterPath Horse() {
  QPainterPath p;
  // Body, neck and head, drawn facing right, galloping.
  p.moveTo(70, 120);
  p.cubicTo(80, 98, 120, 92, 150, 96);   // back
  p.cubicTo(168, 96, 178, 88, 188, 74);  // withers to neck
  p.cubicTo(196, 62, 204, 54, 214, 52);  // crest
  p.cubicTo(222, 50, 232, 56, 240, 64);  // poll to face
  p.lineTo(246, 74);                     // muzzle
  p.cubicTo(244, 80, 236, 80, 228, 76);  // jaw
  p.cubicTo(218, 72, 210, 76, 204, 86);  // throat
  p.cubicTo(198, 100, 194, 112, 184, 122);  // chest
  // Foreleg reaching forward.
  p.lineTo(204, 136);
  p.lineTo(226, 140);
  p.lineTo(228, 146);
  p.lineTo(200, 144);
  p.lineTo(178, 130);
  // Foreleg folded under.
  p.lineTo(172, 144);
  p.lineTo(184, 158);
  p.lineTo(178, 162);
  p.lineTo(162, 146);
  p.lineTo(160, 128);
  // Belly.
  p.cubicTo(140, 134, 112, 134, 98, 130);
  // Hind leg pushing back.
  p.lineTo(80, 146);
  p.lineTo(52, 160);
  p.lineTo(48, 154);
  p.lineTo(72, 138);
  // Second hind leg.
  p.lineTo(76, 134);
  p.lineTo(96, 156);
  p.lineTo(90, 160);
  p.lineTo(68, 136);
  p.closeSubpath();
  return p;
}

QPainterPath Tail() {
  QPainterPath p;
  p.moveTo(72, 112);
  p.cubicTo(56, 108, 44, 116, 30, 132);
  p.cubicTo(46, 124, 54, 124, 70, 122);
  p.closeSubpath();
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) return 2;
  QImage image(300, 191, QImage::Format_RGB32);
  QPainter g(&image);
  g.setRenderHint(QPainter::Antialiasing);
  // Sky.
  QLinearGradient sky(0, 0, 0, 90);
  sky.setColorAt(0, QColor(70, 130, 210));
  sky.setColorAt(1, QColor(190, 220, 245));
  g.fillRect(0, 0, 300, 90, sky);
  // Clouds.
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(255, 255, 255, 220));
  for (auto [x, y, w] : {std::tuple{30, 18, 60}, {200, 12, 70}, {120, 30, 46}}) {
    g.drawEllipse(QRectF(x, y, w, w / 3.0));
    g.drawEllipse(QRectF(x + w * 0.25, y - w / 8.0, w * 0.5, w / 3.0));
  }
  // Distant hills and the grandstand.
  g.setBrush(QColor(90, 140, 90));
  QPainterPath hills;
  hills.moveTo(0, 80);
  hills.cubicTo(60, 58, 110, 70, 160, 66);
  hills.cubicTo(210, 62, 260, 56, 300, 70);
  hills.lineTo(300, 92);
  hills.lineTo(0, 92);
  g.drawPath(hills);
  g.setBrush(QColor(235, 235, 230));
  g.drawRect(QRectF(184, 60, 100, 28));
  g.setBrush(QColor(120, 40, 40));
  QPainterPath roof;
  roof.moveTo(178, 62);
  roof.lineTo(290, 62);
  roof.lineTo(282, 52);
  roof.lineTo(186, 52);
  roof.closeSubpath();
  g.drawPath(roof);
  g.setBrush(QColor(160, 160, 170));
  for (int x = 190; x < 280; x += 12) g.drawRect(QRectF(x, 68, 8, 14));
  // Turf with mown stripes.
  g.fillRect(0, 90, 300, 101, QColor(60, 150, 60));
  g.setBrush(QColor(75, 165, 70));
  for (int i = 0; i < 6; ++i) g.drawRect(QRectF(0, 96 + i * 16, 300, 8));
  // The white rail.
  g.setBrush(Qt::white);
  g.drawRect(QRectF(0, 88, 300, 4));
  for (int x = 6; x < 300; x += 24) g.drawRect(QRectF(x, 88, 3, 12));
  // Shadow of the horse.
  g.setBrush(QColor(30, 90, 30, 150));
  g.drawEllipse(QRectF(60, 160, 170, 14));
  // Horse, tail and mane.
  g.setBrush(QColor(120, 62, 30));
  g.setPen(QPen(QColor(60, 30, 12), 1.5));
  g.drawPath(Horse());
  g.setBrush(QColor(40, 22, 10));
  g.drawPath(Tail());
  QPainterPath mane;
  mane.moveTo(188, 74);
  mane.cubicTo(196, 60, 204, 52, 214, 50);
  mane.cubicTo(206, 60, 198, 70, 192, 80);
  mane.closeSubpath();
  g.drawPath(mane);
  // Eye and blaze.
  g.setPen(Qt::NoPen);
  g.setBrush(Qt::black);
  g.drawEllipse(QRectF(226, 60, 4, 4));
  g.setBrush(Qt::white);
  QPainterPath blaze;
  blaze.moveTo(232, 58);
  blaze.lineTo(244, 72);
  blaze.lineTo(241, 75);
  blaze.lineTo(230, 62);
  blaze.closeSubpath();
  g.drawPath(blaze);
  // Saddle cloth with its number.
  g.setBrush(Qt::white);
  g.drawRect(QRectF(128, 96, 30, 22));
  g.setPen(Qt::black);
  QFont font = g.font();
  font.setPixelSize(14);
  font.setBold(true);
  g.setFont(font);
  g.drawText(QRectF(128, 96, 30, 22), Qt::AlignCenter, "1");
  // Jockey: silks, cap, arms to the reins, boot.
  g.setPen(QPen(QColor(20, 20, 60), 1.2));
  g.setBrush(QColor(230, 40, 50));
  QPainterPath body;
  body.moveTo(138, 96);
  body.cubicTo(142, 80, 156, 70, 172, 68);
  body.lineTo(176, 78);
  body.cubicTo(164, 82, 154, 90, 152, 98);
  body.closeSubpath();
  g.drawPath(body);
  g.setBrush(QColor(250, 210, 40));
  g.drawEllipse(QRectF(168, 56, 16, 14));
  g.setBrush(QColor(230, 40, 50));
  g.drawRect(QRectF(168, 62, 16, 3));
  g.setPen(QPen(QColor(230, 40, 50), 4, Qt::SolidLine, Qt::RoundCap));
  g.drawLine(QPointF(166, 76), QPointF(190, 82));
  g.setPen(QPen(QColor(50, 30, 20), 1.2));
  g.drawLine(QPointF(190, 82), QPointF(226, 74));
  g.setPen(Qt::NoPen);
  g.setBrush(Qt::white);
  QPainterPath leg;
  leg.moveTo(140, 96);
  leg.lineTo(158, 104);
  leg.lineTo(160, 110);
  leg.lineTo(140, 104);
  leg.closeSubpath();
  g.drawPath(leg);
  g.setBrush(Qt::black);
  g.drawRect(QRectF(156, 104, 8, 7));
  g.end();
  if (argc > 2) image.scaled(600, 382).save(argv[2], "PNG");
  return image.save(argv[1], "JPEG", 88) ? 0 : 1;
}
