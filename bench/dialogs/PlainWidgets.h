#pragma once

#include <benchmark/benchmark.h>

// The floor of a dialog benchmark: the controls of a built dialog as plain
// Qt widgets of the same kinds, at the same places and with the same
// visibility (combo boxes with the same entries, group boxes and tabs with
// the same titles, frames of the same shape), which no build of the dialog
// can go below.

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeWidget>

namespace bench {

// A plain Qt widget of the kind of `like`.
inline QWidget* PlainWidgetLike(const QWidget* like, QWidget* parent)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(like)) {
        auto* plain = new QComboBox(parent);
        plain->setEditable(combo->isEditable());
        for (int i = 0; i < combo->count(); ++i)
            plain->addItem(combo->itemText(i));
        return plain;
    }
    if (qobject_cast<const QLineEdit*>(like))
        return new QLineEdit(parent);
    if (qobject_cast<const QAbstractSpinBox*>(like))
        return new QSpinBox(parent);
    if (qobject_cast<const QCheckBox*>(like))
        return new QCheckBox(parent);
    if (qobject_cast<const QRadioButton*>(like))
        return new QRadioButton(parent);
    if (qobject_cast<const QAbstractButton*>(like))
        return new QPushButton(parent);
    if (const auto* label = qobject_cast<const QLabel*>(like))
        return new QLabel(label->text(), parent);
    if (qobject_cast<const QTreeWidget*>(like))
        return new QTreeWidget(parent);
    if (qobject_cast<const QAbstractScrollArea*>(like))
        return new QListWidget(parent);
    if (const auto* group = qobject_cast<const QGroupBox*>(like)) {
        auto* plain = new QGroupBox(group->title(), parent);
        plain->setCheckable(group->isCheckable());
        plain->setChecked(group->isChecked());
        return plain;
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(like)) {
        auto* plain = new QTabBar(parent);
        plain->setDrawBase(tabs->drawBase());
        for (int i = 0; i < tabs->count(); ++i)
            plain->addTab(tabs->tabText(i));
        plain->setCurrentIndex(tabs->currentIndex());
        return plain;
    }
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(like))
        return new QSlider(slider->orientation(), parent);
    // Labels and scroll areas are frames too, made above.
    if (const auto* frame = qobject_cast<const QFrame*>(like)) {
        auto* plain = new QFrame(parent);
        plain->setFrameShape(frame->frameShape());
        plain->setFrameShadow(frame->frameShadow());
        return plain;
    }
    return new QWidget(parent);
}

// Mirrors the widgets under `from` into `to`, each at its place and with
// its visibility; a compound control's own parts come with its plain kind.
inline int MirrorPlainWidgets(const QWidget* from, QWidget* to)
{
    int made = 0;
    for (QObject* object : from->children()) {
        const auto* widget = qobject_cast<const QWidget*>(object);
        if (!widget || widget->isWindow())
            continue;
        QWidget* plain = PlainWidgetLike(widget, to);
        plain->setGeometry(widget->geometry());
        plain->setVisible(widget->isVisibleTo(from));
        ++made;
        const bool compound = qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
                              qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
                              qobject_cast<const QTabBar*>(widget);
        if (!compound)
            made += MirrorPlainWidgets(widget, plain);
    }
    return made;
}

// Builds and shows a plain dialog of the shown dialog's size holding the
// same controls as plain widgets; the nanoseconds it took, and how many
// widgets it made.
inline qint64 ShowPlainMirror(const QWidget& dialog, int& widgets)
{
    QElapsedTimer timer;
    timer.start();
    QDialog plain;
    plain.resize(dialog.size());
    widgets = MirrorPlainWidgets(&dialog, &plain);
    plain.show();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed();
}

// A dialog's opening timed against its plain mirror, run after run: each
// run's open (made, set up and shown by the caller's function, which gives
// the shown window back while it still lives) is the iteration's time; the
// mirror is made outside the timing.
struct OpenAgainstPlain
{
    qint64 openNs = 0;
    qint64 plainNs = 0;
    int widgets = 0;
    int runs = 0;

    // The open, then the shown window handed to mirror.
    template <typename Open> void Run(benchmark::State& state, Open open)
    {
        QElapsedTimer timer;
        timer.start();
        open([&](const QWidget& shown) {
            const qint64 ns = timer.nsecsElapsed();
            openNs += ns;
            state.SetIterationTime(static_cast<double>(ns) / 1e9);
            state.PauseTiming();
            plainNs += ShowPlainMirror(shown, widgets);
            state.ResumeTiming();
        });
        ++runs;
    }
    void Report(benchmark::State& state) const
    {
        state.counters["open_ms"] = static_cast<double>(openNs) / 1e6 / runs;
        state.counters["plain_widgets_ms"] = static_cast<double>(plainNs) / 1e6 / runs;
        state.counters["widgets"] = widgets;
        state.counters["open_vs_plain"] = plainNs > 0 ? static_cast<double>(openNs) / static_cast<double>(plainNs) : 0;
    }
};

} // namespace bench
