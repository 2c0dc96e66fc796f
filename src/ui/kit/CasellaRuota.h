#pragma once
// A wheel box drawn as its tile: the plain tile when unticked, the yellow one when
// ticked, and a tile of its own when disabled (without one, a disabled box shows its
// state: a window locked for a run still shows the wheels of the run). It stays a check
// box for everything else (value, click, keyboard, look service).
#include <QCheckBox>
#include <QPixmap>

class CasellaRuota : public QCheckBox {
    Q_OBJECT
public:
    explicit CasellaRuota(QWidget* parent = nullptr);

    void ImpostaImmagini(const QPixmap& normale, const QPixmap& spuntata, const QPixmap& disabilitata);

    // The picture the box shows now.
    const QPixmap& Immagine() const;
    // The box shows the ticked tile.
    bool MostraSpuntata() const { return !spuntata_.isNull() && Immagine().cacheKey() == spuntata_.cacheKey(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    QPixmap normale_, spuntata_, disabilitata_;
};
