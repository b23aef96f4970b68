#pragma once

#include <QDialog>

class QPainterPath;
class QVBoxLayout;
class TLauncher;

/// What the dialogs for fatal failures share: an emblem, a title, lines of advice and "Ok".
class TFailureForm : public QDialog {
protected:
    TFailureForm(const QString& Caption, const QString& Title, const QPainterPath& Symbol);

    void AddAdvice(const QString& Text);
    void AddAdvice(const QString& Text, const QString& Link, const std::function<void()>& OnFollow);
    void AddSupportAdvice(TLauncher& Launcher);

private:
    QVBoxLayout* Advice;
};
