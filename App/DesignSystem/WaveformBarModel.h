#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The bars of a waveform as rows for a Repeater: each bar's sample and whether
// it is played. A move of the played share changes only the rows it crosses,
// so a playback position update costs the bars it plays and nothing more.
class WaveformBarModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // Bar heights as fractions of the view's height: a list of numbers from
    // C++ or script; an entry that is not a number draws the lowest bar.
    Q_PROPERTY(QVariant samples READ samplesValue WRITE setSamplesValue NOTIFY samplesChanged FINAL)
    // The played share, 0 to 1.
    Q_PROPERTY(double fraction READ fraction WRITE setFraction NOTIFY fractionChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY samplesChanged FINAL)

public:
    enum Role { levelRole = Qt::UserRole + 1, playedRole };

    using QAbstractListModel::QAbstractListModel;

    const QList<double>& samples() const { return samples_; }
    void setSamples(const QList<double>& samples);
    QVariant samplesValue() const { return QVariant::fromValue(samples_); }
    void setSamplesValue(const QVariant& samples);
    double fraction() const { return fraction_; }
    void setFraction(double fraction);
    int count() const { return static_cast<int>(samples_.size()); }
    int playedCount() const { return played_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void samplesChanged();
    void fractionChanged();

private:
    QList<double> samples_;
    double fraction_ = 0;
    int played_ = 0;
};
