#pragma once

class QPainter;

// One function per major card. Each draws in a 100 x 140 design box set up by
// drawMajorEmblem, so coordinates below are in those units.
namespace drawassets::emblems {

// openingemblems.cpp: the traveller and the conjurer
void drawFool(QPainter &painter);
void drawMagician(QPainter &painter);

// figureemblems.cpp: the pair under the angel and the hanging man
void drawLovers(QPainter &painter);
void drawHangedMan(QPainter &painter);

// hermitemblem.cpp: the old man with his lantern on the heights
void drawHermit(QPainter &painter);

// royalemblems.cpp: the two crowned rulers on their thrones
void drawEmpress(QPainter &painter);
void drawEmperor(QPainter &painter);

// priestlyemblems.cpp: the seated figures between pillars
void drawHighPriestess(QPainter &painter);
void drawHierophant(QPainter &painter);
void drawJustice(QPainter &painter);

// beastemblems.cpp: people with the beasts they master
void drawChariot(QPainter &painter);
void drawStrength(QPainter &painter);

// temperanceemblem.cpp: the angel mixing the waters
void drawTemperance(QPainter &painter);

// wheelemblem.cpp: the wheel and the creatures round it
void drawWheel(QPainter &painter);

// darkemblems.cpp: the rider and the falling tower
void drawDeath(QPainter &painter);
void drawTower(QPainter &painter);

// devilemblem.cpp: the devil and his chained pair
void drawDevil(QPainter &painter);

// skyemblems.cpp: the star and the sun over the figures below them
void drawStar(QPainter &painter);
void drawSun(QPainter &painter);

// moonemblem.cpp: the moon over the path between the towers
void drawMoon(QPainter &painter);

// lastemblems.cpp: the last two cards
void drawJudgement(QPainter &painter);
void drawWorld(QPainter &painter);

} // namespace drawassets::emblems
