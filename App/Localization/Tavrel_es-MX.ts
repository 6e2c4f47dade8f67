<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_MX">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Los archivos pueden ser M4A, AAC o WAV con uno o dos canales, de hasta 500 MB y cuatro horas de duración.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Avisos de código abierto</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel convierte tu audio en este dispositivo. No envía grabaciones a ninguna parte ni recopila datos.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Las normas de tu región nos piden confirmar que compartiste un rango de edad antes de que uses Tavrel.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Comprobando tu rango de edad</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>De audio a MP3, en tu dispositivo</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>La reducción de ruido y la mejora de voz están pensadas para la voz hablada; la música puede sonar alterada.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Mejora de voz</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>La conversión se pausó mientras Tavrel estaba en segundo plano. Continuará cuando regreses.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel sigue convirtiendo mientras usas otras apps.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Convirtiendo a MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Selecciona tu MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Se canceló la conversión.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Convertir a MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>¿Eliminar este MP3?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Solo se puede convertir audio mono o estéreo.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Esta grabación dura más de cuatro horas.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Este archivo no contiene audio.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>No se pudo escribir el MP3.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Ya existe un archivo con este nombre.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Este tipo de archivo no es compatible. Selecciona un archivo M4A, AAC o WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Algo salió mal. Vuelve a intentarlo.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>No se pudo reproducir el audio.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>No se pudo leer el audio de este archivo.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Este archivo pesa más de 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel no pudo usar su almacenamiento en este dispositivo.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Algo salió mal</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Con esta calidad, el MP3 podría pesar más que el original.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Tamaño estimado</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>Se copió el MP3.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Copiar archivo</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Ninguna app pudo abrir el MP3.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Abrir con…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>“%@” ya existe en esa ubicación. ¿Reemplazarlo con esta copia?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Guardar una copia…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>No se pudo guardar la copia.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Se guardó la copia.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Guardando la copia…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>No se pudo mostrar la carpeta.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Copiada</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Copiar dirección</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Enviar comentarios</translation>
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
App: %1$@
Versión: %2$@
Sistema: %3$@
Idioma: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Comentarios sobre %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Cuéntanos qué funciona y qué no.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>¿No tienes una app de correo? Escribe a esta dirección:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Tu mensaje solo nos llega a nosotros. Adjunta una grabación solo si quieres.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>sin-ruido</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>sin-clics</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>voz</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Carpeta superior</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Mantén Tavrel abierto hasta que termine la conversión.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Ver todos</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Ver todos los MP3</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Todavía no hay MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Tus archivos convertidos aparecerán aquí.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Haz clic derecho en un MP3 o en el bote de basura de al lado para eliminarlo.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>MP3 recientes</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Regresar</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Se reproduce donde sea</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Selecciona una grabación y obtén un MP3 limpio en segundos.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Convierte una grabación en MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Seleccionar audio</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Los archivos compartidos se quedan en este dispositivo.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Trae audio desde otras apps</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Preparando el audio…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Las grabadoras y los administradores de archivos pueden enviar audio a Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Busca la grabación</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Abre la carpeta o la app donde tienes el archivo de audio.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Selecciona “Abrir con”</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Haz clic derecho en el archivo y selecciona “Abrir con” (KDE) o “Abrir con…” (Archivos de GNOME).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Selecciona “Tavrel” o “Send to Tavrel”</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel” abre el archivo en la app de inmediato. “Send to Tavrel” guarda una copia, y Tavrel la importa la próxima vez que abras Tavrel o regreses a él.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Importar desde otras apps</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>No se pudo eliminar el audio. Vuelve a intentarlo.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Tus opciones</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Tú decides qué archivos convertir, conservar, compartir o eliminar.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>¿Tienes preguntas sobre privacidad? Escríbenos.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Eliminar todo el audio local</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Se eliminarán todos los archivos importados y todos los MP3 que Tavrel guarda en este dispositivo.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>¿Eliminar todo el audio local?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Se eliminó todo el audio local.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Política de privacidad completa</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Tus grabaciones se procesan y se guardan solo en este dispositivo.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Los datos de contacto no están disponibles en esta versión.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Conservación</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Los archivos se quedan hasta que los elimines o desinstales la app.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Privacidad y soporte</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Escuchar el original</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Conversión</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Posición de reproducción</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Todo se queda en tu dispositivo.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Compacta</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Archivos pequeños para voz.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Sonido nítido y detallado para música.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Máxima</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>La mayor calidad MP3.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Tasa de bits constante para la máxima compatibilidad.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Recomendada</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Un buen equilibrio para la mayoría de las grabaciones.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>No se pudo cambiar el nombre del MP3.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Se conserva la extensión .mp3.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Reparar clics</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>Ya puedes activar “%@”.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Hay demasiados clics para repararlos con seguridad.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld clic encontrado</numerusform>
            <numerusform>%lld clics encontrados</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Busca clics y chasquidos breves y escúchalos antes de repararlos.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Siguiente clic</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>No se encontraron clics.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Reproduciendo: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Clic %1$lld en %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Escucha un clic reparado para activar la reparación.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Reparado</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Buscar clics</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Detenido: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Reparación de clics</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Convertir otro archivo</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Tu archivo original no cambió.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>Tu MP3 está listo</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Verificado</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Calificar Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Algunos textos del sistema siguen el idioma de tu dispositivo.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Selecciona el idioma de Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Paso 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Medianoche</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Oscuro con toques cálidos.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Estudio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Claro y sereno.</translation>
    </message>
</context>
</TS>
