<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>ファイルは M4A、AAC、WAV のいずれかで、1 または 2 チャンネル、500 MB・4 時間まで対応しています。</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>オープンソースに関する通知</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel はこのデバイス上でオーディオを変換します。録音をどこにも送信せず、データも収集しません。</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>地域の規則により、Tavrel を使う前に年齢層が共有されていることを確認する必要があります。</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>年齢層を確認しています</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>オーディオを MP3 に、このデバイスで</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>ノイズ除去</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>ノイズ除去と音声強調は話し声向けです。音楽は音が変わることがあります。</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>音声強調</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Tavrel がバックグラウンドにある間、変換を一時停止しました。戻ると再開します。</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>ほかのアプリを使っている間も Tavrel は変換を続けます。</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>MP3 に変換中</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>MP3 を設定</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>変換をキャンセルしました。</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>MP3 に変換</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>この MP3 を削除しますか？</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>変換できるのはモノラルとステレオのオーディオだけです。</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>この録音は 4 時間を超えています。</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>このファイルにはオーディオが含まれていません。</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3 を書き込めませんでした。</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>同じ名前のファイルがすでにあります。</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>このファイル形式には対応していません。M4A、AAC、WAV ファイルを選んでください。</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>オーディオを再生できませんでした。</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>このファイルのオーディオを読み込めませんでした。</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>このファイルは 500 MB を超えています。</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel はこのデバイスのストレージを使用できませんでした。</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>問題が発生しました</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>この音質では、MP3 が元のファイルより大きくなることがあります。</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>推定サイズ</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 をコピーしました。</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>ファイルをコピー</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>MP3 を開けるアプリがありませんでした。</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>アプリケーションで開く…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>「%@」はその場所にすでにあります。このコピーで置き換えますか？</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>コピーを保存…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>コピーを保存できませんでした。</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>コピーを保存しました。</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>コピーを保存中…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>フォルダを表示できませんでした。</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>フォルダに表示</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>アドレスをコピー</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message id="feedback.emailBody">
        <source>


—
App: %1$@
Version: %2$@
System: %3$@
Language: %4$@</source>
        <translation>


—
アプリ: %1$@
バージョン: %2$@
システム: %3$@
言語: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ へのフィードバック</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>うまく動くこと、動かないことを教えてください。</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>メールアプリがない場合は、こちらのアドレスにお送りください:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>メッセージは私たちにだけ届きます。録音の添付は任意です。</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>元のファイル</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>ノイズ除去</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>クリック除去</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>音声強調</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>親フォルダ</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>変換が終わるまで Tavrel を開いたままにしてください。</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>すべて表示</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>すべての MP3 を表示</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>MP3 はまだありません</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>変換したファイルがここに表示されます。</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>MP3 を削除するには、右クリックするか横のゴミ箱をクリックします。</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>最近の MP3</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>どこでも再生</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>入力</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>録音を選ぶだけで、数秒できれいな MP3 に。</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>録音を MP3 に変換</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>オーディオを選択</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>共有したファイルはこのデバイスから出ません。</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>ほかのアプリからオーディオを取り込む</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>オーディオを準備中…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>録音アプリやファイルマネージャーから Tavrel にオーディオを送れます。</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>録音を見つける</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>オーディオファイルがあるフォルダまたはアプリを開きます。</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>「アプリケーションで開く」を選ぶ</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>ファイルを右クリックして「アプリケーションで開く」（KDE）または「Open With…」（GNOME の「ファイル」）を選びます。</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>「Tavrel」または「Send to Tavrel」を選ぶ</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>「Tavrel」はファイルをすぐにアプリで開きます。「Send to Tavrel」はコピーを保管し、次に Tavrel を開くか Tavrel に戻ったときに、Tavrel がそのコピーを読み込みます。</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>ほかのアプリから読み込む</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>オーディオを削除できませんでした。もう一度お試しください。</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>選ぶのはあなた</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>どのファイルを変換・保存・共有・削除するかは、あなたが決めます。</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>お問い合わせ</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>プライバシーについてのご質問はメールでどうぞ。</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Tavrel のオーディオをすべて削除</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Tavrel がこのデバイスに保存している、読み込んだファイルと MP3 がすべて削除されます。</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Tavrel のオーディオをすべて削除しますか？</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Tavrel のオーディオをすべて削除しました。</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>使用許諾契約</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>プライバシーポリシー全文</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>録音はこのデバイス上でのみ処理・保存されます。</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>このバージョンでは連絡先を利用できません。</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>保存期間</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>ファイルは、削除するかアプリをアンインストールするまで残ります。</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>プライバシーとサポート</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>再生</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>元の音声を再生</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>変換設定</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>変換</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>再生位置</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>再生速度</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>すべてがデバイスの中にとどまります。</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>コンパクト</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>話し声向けの小さなファイル。</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>高音質</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>音楽向けの、クリアで緻密な音。</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>最高音質</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>MP3 の最高音質。</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>固定ビットレートで幅広い機器に対応します。</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>おすすめ</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>ほとんどの録音にちょうどよいバランス。</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>音質</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3 の名前を変更できませんでした。</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>拡張子 .mp3 はそのまま残ります。</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>クリックノイズを修復</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>「%@」をオンにできるようになりました。</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>クリックノイズが多すぎるため、安全に修復できません。</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld 個のクリックノイズが見つかりました</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>短いクリック音やポップ音を見つけ、修復する前に聴いて確かめられます。</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>次のクリックノイズ</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>クリックノイズは見つかりませんでした。</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>元の音</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>再生中: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>クリックノイズ %1$lld（%2$@ 秒）</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>修復後のクリックノイズを聴くと、修復をオンにできます。</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>修復後</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>クリックノイズを探す</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>停止: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>クリックノイズ修復</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>別のファイルを変換</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>元のファイルは変更されていません。</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>MP3 ができました</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>確認済み</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Tavrel を評価</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>一部のシステムテキストはデバイスの言語で表示されます。</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Tavrel の言語を選んでください。</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>ステップ 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>ミッドナイト</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>暖かみのあるアクセントのダーク。</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>スタジオ</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>明るく落ち着いた配色。</translation>
    </message>
</context>
</TS>
