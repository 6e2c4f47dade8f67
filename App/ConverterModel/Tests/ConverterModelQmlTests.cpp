#include "ModelTestSupport.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <string>

Q_IMPORT_QML_PLUGIN(Tavrel_ConverterModelPlugin)

namespace {

using namespace modeltest;

// What a view binds to: every absent value, a file, a text or a record, as a
// typed value that is not present, the result as a value with its fields;
// the option fields are writable, the error slot is set and dismissed
// through the model.
TEST(ConverterModelInQml, ViewsReadThePublishedState)
{
    ModelHarness harness;
    auto model = harness.makeModel();
    ASSERT_TRUE(harness.importAndWait(*model, writeRecording(harness.sources() / "take.wav", 0.5)));
    harness.convertAndWait(*model);
    ASSERT_EQ(model->screen(), ConverterScreen::result);

    QQmlEngine engine;
    engine.rootContext()->setContextProperty("converter", model.get());
    const auto evaluate = [&](const char* code) {
        QQmlExpression expression(engine.rootContext(), nullptr, QString::fromUtf8(code));
        const QVariant value = expression.evaluate();
        EXPECT_FALSE(expression.hasError()) << code << ": " << expression.error().toString().toStdString();
        return value;
    };
    EXPECT_EQ(evaluate("converter.screen").toInt(), static_cast<int>(ConverterScreen::result));
    for (const char* absent : {"converter.errorMessage", "converter.notice", "converter.playingURL"}) {
        SCOPED_TRACE(absent);
        EXPECT_FALSE(evaluate((std::string(absent) + ".isPresent").c_str()).toBool());
    }
    EXPECT_EQ(evaluate("converter.errorMessage.text").toString(), QString());
    EXPECT_EQ(evaluate("converter.playingURL.url").toUrl(), QUrl());
    EXPECT_TRUE(evaluate("converter.input.isPresent").toBool());
    EXPECT_EQ(evaluate("converter.input.url").toUrl().toLocalFile().toStdString(), model->input()->string());
    EXPECT_TRUE(evaluate("converter.fingerprint.isPresent").toBool());
    EXPECT_EQ(evaluate("converter.fingerprint.text").toString().toStdString(), *model->fingerprint());
    EXPECT_FALSE(evaluate("converter.repairPlan.isPresent").toBool());
    EXPECT_EQ(evaluate("converter.repairPlan.count").toInt(), 0);
    EXPECT_TRUE(evaluate("converter.result.isPresent").toBool());
    EXPECT_EQ(evaluate("converter.result.bitrate").toInt(), 128);
    EXPECT_TRUE(evaluate("converter.result.hasSourceBytes").toBool());
    EXPECT_EQ(evaluate("converter.result.waveform.length").toInt(), 56);
    EXPECT_EQ(evaluate("converter.waveform.length").toInt(), 56);
    EXPECT_EQ(evaluate("converter.playbackRates.length").toInt(), 6);
    EXPECT_EQ(evaluate("converter.history.count").toInt(), 1);
    EXPECT_EQ(evaluate("converter.history.at(0).url").toUrl(), evaluate("converter.result.url").toUrl());
    EXPECT_EQ(evaluate("converter.info.channels").toInt(), 1);
    EXPECT_TRUE(evaluate("converter.info.isPresent").toBool());
    EXPECT_DOUBLE_EQ(evaluate("converter.info.duration").toDouble(), model->info()->duration);
    EXPECT_FALSE(evaluate("converter.isBusy").toBool());

    // The named cases of the module, as a view imports them.
    QQmlComponent kinds(&engine);
    kinds.setData("import QtQuick\nimport Tavrel.ConverterModel\nItem {\n"
                  "  property bool none: converter.repairPreviewKind === RepairPreviewKind.None\n"
                  "  property bool distinct: RepairPreviewKind.Original === 1 && RepairPreviewKind.Repaired === 2"
                  " && PlaybackMode.WholeFile !== PlaybackMode.Excerpt\n"
                  "  property bool onResult: converter.screen === ConverterScreen.Result"
                  " && ConverterScreen.Home !== ConverterScreen.Configure\n}",
                  QUrl());
    std::unique_ptr<QObject> bound(kinds.create());
    ASSERT_TRUE(bound) << kinds.errorString().toStdString();
    EXPECT_TRUE(bound->property("none").toBool());
    EXPECT_TRUE(bound->property("distinct").toBool());
    EXPECT_TRUE(bound->property("onResult").toBool());

    evaluate("converter.quality = 320");
    EXPECT_EQ(model->quality(), tavrel::ConversionQuality::maximum);
    evaluate("converter.quality = 100");
    EXPECT_EQ(model->quality(), tavrel::ConversionQuality::maximum) << "not one of the four rates";
    evaluate("converter.showErrorText('shown')");
    EXPECT_EQ(model->errorMessage(), QStringLiteral("shown"));
    EXPECT_TRUE(evaluate("converter.errorMessage.isPresent && converter.errorMessage.text === 'shown'").toBool());
    evaluate("converter.dismissError()");
    EXPECT_FALSE(model->errorMessage().has_value());
    EXPECT_FALSE(evaluate("converter.errorMessage.isPresent").toBool());
}

} // namespace
