#pragma once

#include <QObject>
#include <QRegion>

class QWidget;

/// Records the region of every paint event the widget it watches gets.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget *widget);

    QRegion painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

/// How many pixels a region covers.
long long paintedPixels(const QRegion &region);
