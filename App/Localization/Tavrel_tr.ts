<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Dosyalar tek veya iki kanallı M4A, AAC ya da WAV olabilir; en fazla 500 MB ve dört saat uzunluğunda.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Açık kaynak bildirimleri</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel sesinizi bu cihazda dönüştürür. Kayıtlarınızı hiçbir yere göndermez ve veri toplamaz.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Bölgesel kurallar, Tavrel&apos;i kullanmadan önce bir yaş aralığı paylaştığınızı doğrulamamızı gerektiriyor.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Yaş aralığınız denetleniyor</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Sesten MP3&apos;e, cihazınızda</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Gürültü azaltma</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Gürültü azaltma ve konuşma iyileştirme, konuşma kayıtları için tasarlanmıştır; müzik farklı duyulabilir.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Konuşma iyileştirme</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Tavrel arka plandayken dönüştürme duraklatıldı. Geri döndüğünüzde devam eder.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Siz başka uygulamaları kullanırken Tavrel dönüştürmeye devam eder.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>MP3&apos;e dönüştürülüyor</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>MP3&apos;ünüzü ayarlayın</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Dönüştürme iptal edildi.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>MP3&apos;e dönüştür</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Dönüştürülüyor</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Bu MP3 silinsin mi?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Yalnızca mono ve stereo ses dönüştürülebilir.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Bu kayıt dört saatten uzun.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Bu dosyada ses yok.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3 yazılamadı.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Bu adda bir dosya zaten var.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Bu dosya türü desteklenmiyor. M4A, AAC veya WAV dosyası seçin.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Bir sorun oluştu. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Dosya açılamadı.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Ses çalınamadı.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Bu dosyadaki ses okunamadı.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Bu dosya 500 MB&apos;tan büyük.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel bu cihazdaki depolama alanını kullanamadı.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Bir sorun oluştu</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Bu kalitede MP3, orijinalinden büyük olabilir.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Tahmini boyut</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 kopyalandı.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Dosyayı kopyala</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Hiçbir uygulama MP3&apos;ü açamadı.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Birlikte aç…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>“%@” orada zaten var. Bu kopyayla değiştirilsin mi?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Bir kopya kaydet…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Kopya kaydedilemedi.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Kopya kaydedildi.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Kopya kaydediliyor…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Klasör gösterilemedi.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Klasörde göster</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Adresi kopyala</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Geri bildirim gönder</translation>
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
Uygulama: %1$@
Sürüm: %2$@
Sistem: %3$@
Dil: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ geri bildirimi</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Neyin işe yarayıp neyin yaramadığını bize anlatın.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Posta uygulamanız yok mu? Bunun yerine bu adrese yazın:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Mesajınız yalnızca bize ulaşır. Kayıt eklemek tamamen isteğe bağlıdır.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>Orijinal</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>gürültüsüz</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>tıkırtısız</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>konuşma</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Üst klasör</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Dönüştürme bitene kadar Tavrel&apos;i açık tutun.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Tümünü gör</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Tüm MP3’leri gör</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Henüz MP3 yok</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Dönüştürdüğünüz dosyalar burada görünür.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Bir MP3&apos;ü kaldırmak için ona sağ tıklayın veya yanındaki çöp kutusuna tıklayın.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>Son MP3&apos;ler</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Her yerde çalar</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Çıktı</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Bir kayıt seçin, saniyeler içinde temiz bir MP3 alın.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Bir kaydı MP3&apos;e dönüştürün</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Ses seç</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Paylaşılan dosyalar bu cihazda kalır.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Diğer uygulamalardan ses getirin</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Ses hazırlanıyor…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Ses kaydediciler ve dosya yöneticileri Tavrel&apos;e ses gönderebilir.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Kaydı bulun</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Ses dosyasının bulunduğu klasörü veya uygulamayı açın.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>“Birlikte Aç”ı seçin</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Dosyaya sağ tıklayın ve “Birlikte Aç” (KDE) ya da “Birlikte Aç…” (GNOME Dosyalar) seçeneğini seçin.</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>“Tavrel” ya da “Send to Tavrel” seçeneğini seçin</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel” dosyayı hemen uygulamada açar. “Send to Tavrel” bir kopya saklar; Tavrel bu kopyayı, Tavrel&apos;i bir sonraki açışınızda ya da ona geri döndüğünüzde içe aktarır.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Diğer uygulamalardan içe aktarma</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Ses dosyaları silinemedi. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Seçimleriniz</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Hangi dosyaların dönüştürüleceğine, saklanacağına, paylaşılacağına veya silineceğine siz karar verirsiniz.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>İletişim</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Gizlilikle ilgili sorularınız mı var? Bize yazın.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Tüm yerel ses dosyalarını sil</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Bu işlem, Tavrel&apos;in bu cihazda sakladığı tüm içe aktarılmış dosyaları ve tüm MP3&apos;leri kaldırır.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Tüm yerel ses dosyaları silinsin mi?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Tüm ses dosyaları silindi.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Lisans sözleşmesi</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Gizlilik politikasının tamamı</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Kayıtlarınız yalnızca bu cihazda işlenir ve saklanır.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Bu sürümde iletişim bilgileri yok.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Gizlilik</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Saklama</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Dosyalar, siz silene veya uygulamayı kaldırana kadar kalır.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Gizlilik ve destek</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Dinle</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Orijinali dinle</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Ayarla</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Dönüştürme</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Oynatma konumu</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Oynatma hızı</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Her şey cihazınızda kalır.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Konuşma için küçük dosyalar.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Müzik için net ve ayrıntılı ses.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>En yüksek</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>En yüksek MP3 kalitesi.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>En geniş uyumluluk için sabit bit hızı.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Önerilen</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Çoğu kayıt için iyi bir denge.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3&apos;ün adı değiştirilemedi.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>.mp3 uzantısı korunur.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Tıkırtıları onar</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>“%@” artık açılabilir.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Güvenle onarmak için çok fazla tıkırtı var.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld tıkırtı bulundu</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Kısa tıkırtı ve patlamaları bulun, onarmadan önce dinleyin.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Sonraki tıkırtı</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Tıkırtı bulunamadı.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Orijinal</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Çalıyor: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>%1$lld. tıkırtı, %2$@ sn</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Onarımı açmak için onarılmış bir tıkırtıyı dinleyin.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Onarılmış</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Tıkırtıları bul</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Durduruldu: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Tıkırtı onarımı</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Ayarla</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Başka dosya dönüştür</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Orijinal dosyanız değişmedi.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>MP3&apos;ünüz hazır</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Doğrulandı</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Tavrel&apos;i değerlendir</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Bazı sistem metinleri cihazınızın dilini izler.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Tavrel&apos;in dilini seçin.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Sistem dili</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Adım 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Gece yarısı</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Sıcak vurgulu koyu tema.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Stüdyo</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Açık ve sakin.</translation>
    </message>
</context>
</TS>
