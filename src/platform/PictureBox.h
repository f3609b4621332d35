#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>

// A picture control: shows a picture and reports clicks. Sizes are in twips (15 to the
// pixel at 96 dots per inch). A stretching picture keeps the size it is given; any other
// takes the size of the picture it shows. A picture that answers clicks is also reached with
// Tab and clicked with Space or Enter; its tooltip is its spoken name unless it is given one.
class PictureBox : public QLabel {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr, bool stretch = false);

    void setPicture(const QPixmap& picture);
    void clearPicture();

    double widthTwips() const { return m_width; }
    double heightTwips() const { return m_height; }
    void setSizeTwips(double width, double height);

    static int toPixels(double twips) { return int(twips / 15.0 + 0.5); }

  signals:
    void clicked();
    // The picture or its size changed.
    void changed();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;
    bool event(QEvent* event) override;

  private:
    void refresh();
    QPixmap m_picture;
    bool m_stretch;
    double m_width = 1440;
    double m_height = 1440;
    QString m_spokenTip; // the tooltip taken as the spoken name
};

// The program's own logo picture, drawn at the given size in pixels.
QPixmap ProductLogo(int pixels);
