<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DesktopOpener</name>
    <message>
        <source>the file &quot;%1&quot;</source>
        <translation>el archivo «%1»</translation>
    </message>
    <message>
        <source>the web address %1</source>
        <translation>la dirección web %1</translation>
    </message>
    <message>
        <source>a new mail to %1</source>
        <translation>un correo nuevo a %1</translation>
    </message>
    <message>
        <source>You can also open the file yourself: %1</source>
        <translation>También puede abrir el archivo usted mismo: %1</translation>
    </message>
    <message>
        <source>You can also open %1 in your web browser yourself.</source>
        <translation>También puede abrir %1 usted mismo en su navegador web.</translation>
    </message>
    <message>
        <source>You can also write to %1 from your mail program yourself.</source>
        <translation>También puede escribir a %1 usted mismo desde su programa de correo.</translation>
    </message>
    <message>
        <source>Velmora could not open %1: %2.</source>
        <translation>Velmora no pudo abrir %1: %2.</translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>no está ahí</translation>
    </message>
    <message>
        <source>Installing Velmora again brings back the files it comes with.</source>
        <translation>Al instalar Velmora de nuevo se recuperan los archivos que trae.</translation>
    </message>
    <message>
        <source>the desktop has no program set up to open it</source>
        <translation>el escritorio no tiene ningún programa configurado para abrirlo</translation>
    </message>
    <message>
        <source>Choose a program for it in your desktop&apos;s settings.</source>
        <translation>Elija un programa para ello en la configuración de su escritorio.</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>falló el programa que lo abre</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener, xdg-open, failed (status %1)</source>
        <translation>falló xdg-open, el programa del escritorio que abre archivos (estado %1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener, xdg-open, is not installed</source>
        <translation>xdg-open, el programa del escritorio que abre archivos, no está instalado</translation>
    </message>
    <message>
        <source>Install the package xdg-utils to open it from Velmora.</source>
        <translation>Instale el paquete xdg-utils para abrirlo desde Velmora.</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener, xdg-open, stopped before it was done</source>
        <translation>xdg-open, el programa del escritorio que abre archivos, se detuvo antes de terminar</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener, xdg-open, could not be started (%1)</source>
        <translation>no se pudo iniciar xdg-open, el programa del escritorio que abre archivos (%1)</translation>
    </message>
</context>
<context>
    <name>GraphPlot</name>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Atomic Number : %1   %2:%3</source>
        <translation>Número atómico : %1   %2:%3</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The element data of the language chosen could not be made ready (%1). Velmora keeps its language until the next start.</source>
        <translation>No se pudieron preparar los datos de los elementos del idioma elegido (%1). Velmora mantiene su idioma hasta el próximo inicio.</translation>
    </message>
    <message>
        <source>Velmora now speaks English: the menus and the chart have changed. A window that is open shows the new language when it is opened again.</source>
        <translation>Velmora ahora habla español: los menús y la tabla han cambiado. Una ventana que esté abierta muestra el nuevo idioma cuando se vuelve a abrir.</translation>
    </message>
</context>
<context>
    <name>MolWtTexts</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (%2, element %3)</source>
        <translation>%1 (%2, elemento %3)</translation>
    </message>
    <message>
        <source>Unmatched bracket</source>
        <translation>Paréntesis sin pareja</translation>
    </message>
    <message>
        <source>Empty brackets</source>
        <translation>Paréntesis vacíos</translation>
    </message>
    <message>
        <source>Misplaced hydrate dot</source>
        <translation>Punto de hidrato mal colocado</translation>
    </message>
    <message>
        <source>Unreadable character</source>
        <translation>Carácter ilegible</translation>
    </message>
    <message>
        <source>No element recognised</source>
        <translation>Ningún elemento reconocido</translation>
    </message>
    <message>
        <source>Read as: </source>
        <translation>Leído como: </translation>
    </message>
    <message numerus="yes">
        <source>Not recognised: </source>
        <comment>followed by the words not recognised</comment>
        <translation>
            <numerusform>No reconocido: </numerusform>
            <numerusform>No reconocidos: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… (%Ln more)</source>
        <translation>
            <numerusform>… (%Ln más)</numerusform>
            <numerusform>… (%Ln más)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at character %2 is no symbol</source>
        <translation>%1 en el carácter %2 no es un símbolo</translation>
    </message>
    <message>
        <source>a symbol starts with a capital letter</source>
        <translation>un símbolo empieza con mayúscula</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at character %2: a symbol starts with a capital letter</source>
        <translation>«%1» en el carácter %2: un símbolo empieza con mayúscula</translation>
    </message>
    <message>
        <source>unmatched &quot;)&quot; at character %1</source>
        <translation>«)» sin pareja en el carácter %1</translation>
    </message>
    <message>
        <source>unmatched &quot;(&quot; at character %1</source>
        <translation>«(» sin pareja en el carácter %1</translation>
    </message>
    <message>
        <source>empty brackets at character %1</source>
        <translation>paréntesis vacíos en el carácter %1</translation>
    </message>
    <message>
        <source>misplaced &quot;%1&quot; at character %2</source>
        <translation>«%1» mal colocado en el carácter %2</translation>
    </message>
    <message>
        <source>a number without an element</source>
        <translation>un número sin elemento</translation>
    </message>
    <message>
        <source>a number without an element at character %1</source>
        <translation>un número sin elemento en el carácter %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at character %2 cannot be read</source>
        <translation>«%1» en el carácter %2 no se puede leer</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>ahora %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 was read as %2 (%3); for %4, write %5</source>
        <translation>%1 se leyó como %2 (%3); para %4, escriba %5</translation>
    </message>
    <message>
        <source>The count in %1 is too large to weigh: a count can be at most about %2. %1 is left out of the total.</source>
        <translation>La cantidad en %1 es demasiado grande para pesarla: una cantidad puede ser como mucho de unos %2. %1 queda fuera del total.</translation>
    </message>
    <message>
        <source>The atomic weight of %1 could not be read: the element data holds no weight for it. %2 is left out of the total.</source>
        <translation>No se pudo leer la masa atómica de %1: los datos de los elementos no tienen ninguna para él. %2 queda fuera del total.</translation>
    </message>
    <message>
        <source>The atomic weight of %1 could not be read: the element data gives &quot;%2&quot;, which is not a number. %3 is left out of the total.</source>
        <translation>No se pudo leer la masa atómica de %1: los datos de los elementos dan «%2», que no es un número. %3 queda fuera del total.</translation>
    </message>
    <message>
        <source>%1 would take the total beyond about %2, the most the calculator weighs. %1 is left out of the total.</source>
        <translation>%1 llevaría el total más allá de unos %2, lo máximo que pesa la calculadora. %1 queda fuera del total.</translation>
    </message>
    <message>
        <source>The element data could not be read, so no symbol is known. Close Velmora and start it again to read the data afresh.</source>
        <translation>No se pudieron leer los datos de los elementos, así que no se conoce ningún símbolo. Cierre Velmora y vuelva a iniciarlo para leer los datos de nuevo.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>% en masa</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>&quot;%1…&quot;</source>
        <translation>«%1…»</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Made with Velmora</source>
        <translation>Hecho con Velmora</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>The picture was not saved as &quot;%1&quot;: Velmora saves a picture as PNG (a name ending in .png) or as an SVG drawing (ending in .svg).</source>
        <translation>La imagen no se guardó como «%1»: Velmora guarda una imagen como PNG (un nombre terminado en .png) o como dibujo SVG (terminado en .svg).</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot; (%2); nothing was written there.</source>
        <translation>No se pudo guardar la imagen como «%1» (%2); no se escribió nada allí.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>the printer cannot be used</source>
        <translation>no se puede usar la impresora</translation>
    </message>
    <message>
        <source>there was nothing to print</source>
        <translation>no había nada que imprimir</translation>
    </message>
    <message>
        <source>the printer did not take the job</source>
        <translation>la impresora no aceptó el trabajo</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>la impresora informó de un error</translation>
    </message>
    <message>
        <source>No Printer Is Set Up: Save as PDF</source>
        <translation>No hay ninguna impresora configurada: guardar como PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written (%2); nothing was written there.</source>
        <translation>No se pudo escribir el archivo PDF «%1» (%2); no se escribió nada allí.</translation>
    </message>
</context>
<context>
    <name>velmora::CategoryLegend</name>
    <message>
        <source>Metals</source>
        <translation>Metales</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Metaloides</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>No metales</translation>
    </message>
    <message>
        <source>Rare Gases</source>
        <translation>Gases nobles</translation>
    </message>
</context>
<context>
    <name>velmora::ChartExports</name>
    <message>
        <source>The periodic chart of the elements</source>
        <translation>La tabla periódica de los elementos</translation>
    </message>
    <message>
        <source>Periodic chart</source>
        <translation>Tabla periódica</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Exportar datos</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>The data could not be exported to &quot;%1&quot; (%2); nothing was written there.</source>
        <translation>No se pudieron exportar los datos a «%1» (%2); no se escribió nada allí.</translation>
    </message>
</context>
<context>
    <name>velmora::ChartModes</name>
    <message>
        <source>By &amp;Category</source>
        <translation>Por &amp;categoría</translation>
    </message>
    <message>
        <source>By &amp;Property</source>
        <translation>Por &amp;propiedad</translation>
    </message>
    <message>
        <source>By &amp;State of Matter</source>
        <translation>Por &amp;estado de la materia</translation>
    </message>
    <message>
        <source>By &amp;Year of Discovery</source>
        <translation>Por &amp;año de descubrimiento</translation>
    </message>
    <message>
        <source>Temperature &amp;Unit</source>
        <translation>&amp;Unidad de temperatura</translation>
    </message>
    <message>
        <source>&amp;Kelvin</source>
        <translation>&amp;Kelvin</translation>
    </message>
    <message>
        <source>&amp;Celsius</source>
        <translation>&amp;Celsius</translation>
    </message>
    <message>
        <source>&amp;Fahrenheit</source>
        <translation>&amp;Fahrenheit</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>A&amp;mpliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>A&amp;justar a la ventana</translation>
    </message>
</context>
<context>
    <name>velmora::DecodeDataFile</name>
    <message>
        <source>the file is missing</source>
        <translation>falta el archivo</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopActions</name>
    <message>
        <source>Sorry! I could not print the Table because error number %1 occured.</source>
        <translation>¡Lo siento! No pude imprimir la tabla porque se produjo el error número %1.</translation>
    </message>
    <message>
        <source>Refresh your desktop to view the new WallPaper</source>
        <translation>Actualice su escritorio para ver el nuevo fondo de pantalla</translation>
    </message>
</context>
<context>
    <name>velmora::ElementChart</name>
    <message>
        <source>%1, %2</source>
        <comment>an element&apos;s name and number</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Periodic chart</source>
        <translation>Tabla periódica</translation>
    </message>
    <message>
        <source>Move the chart left or right</source>
        <translation>Mover la tabla a la izquierda o a la derecha</translation>
    </message>
    <message>
        <source>Move the chart up or down</source>
        <translation>Mover la tabla hacia arriba o hacia abajo</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Lanthanides, 57 to 71</source>
        <translation>Lantánidos, del 57 al 71</translation>
    </message>
    <message>
        <source>Actinides, 89 to 103</source>
        <translation>Actínidos, del 89 al 103</translation>
    </message>
    <message>
        <source>Shows the row of the lanthanides</source>
        <translation>Muestra la fila de los lantánidos</translation>
    </message>
    <message>
        <source>Shows the row of the actinides</source>
        <translation>Muestra la fila de los actínidos</translation>
    </message>
    <message>
        <source>57  to 71</source>
        <translation>57  a 71</translation>
    </message>
    <message>
        <source>89   to 103</source>
        <translation>89   a 103</translation>
    </message>
</context>
<context>
    <name>velmora::GraphView</name>
    <message>
        <source>Left and Right step from element to element</source>
        <translation>Izquierda y Derecha pasan de un elemento a otro</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
</context>
<context>
    <name>velmora::InstanceChannel</name>
    <message>
        <source>the path is too long for a socket</source>
        <translation>la ruta es demasiado larga para un socket</translation>
    </message>
    <message>
        <source>something else than a socket lies there</source>
        <translation>allí hay algo que no es un socket</translation>
    </message>
</context>
<context>
    <name>velmora::LegendFrame</name>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
</context>
<context>
    <name>velmora::NoteKeeper</name>
    <message>
        <source>Not saved: the notes file cannot be written (%1).</source>
        <translation>Sin guardar: no se puede escribir el archivo de notas (%1).</translation>
    </message>
    <message>
        <source>The note on element %1 could not be written to &quot;%2&quot; (%3).

Your text is still in the note box: keep editing to copy it somewhere safe, try again, or discard the note.</source>
        <translation>No se pudo escribir la nota del elemento %1 en «%2» (%3).

Su texto sigue en el cuadro de notas: siga editando para copiarlo a un lugar seguro, vuelva a intentarlo o descarte la nota.</translation>
    </message>
    <message>
        <source>&amp;Keep Editing</source>
        <translation>&amp;Seguir editando</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Discard Note</source>
        <translation>&amp;Descartar nota</translation>
    </message>
</context>
<context>
    <name>velmora::PropertyColouring</name>
    <message>
        <source>Field %1</source>
        <translation>Campo %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a value and its unit</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 unknown</source>
        <comment>a field&apos;s name</comment>
        <translation>%1 desconocido</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a field&apos;s name and its value</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a field&apos;s name and its unit</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, log scale</source>
        <comment>the title of a logarithmic colour scale</comment>
        <translation>%1, escala logarítmica</translation>
    </message>
    <message>
        <source>%1: no value known</source>
        <comment>a field&apos;s name</comment>
        <translation>%1: ningún valor conocido</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <comment>the ends of a colour scale</comment>
        <translation>de %1 a %2</translation>
    </message>
</context>
<context>
    <name>velmora::PropertyLegend</name>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Colour scale</source>
        <translation>Escala de colores</translation>
    </message>
</context>
<context>
    <name>velmora::StartupFiles</name>
    <message>
        <source>it is no folder</source>
        <translation>no es una carpeta</translation>
    </message>
</context>
<context>
    <name>velmora::StateColouring</name>
    <message>
        <source>degrees Celsius</source>
        <translation>grados Celsius</translation>
    </message>
    <message>
        <source>degrees Fahrenheit</source>
        <translation>grados Fahrenheit</translation>
    </message>
    <message>
        <source>kelvin</source>
        <translation>kelvin</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>sólido</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>líquido</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gas</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>s</source>
        <comment>the letter of a solid</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>l</source>
        <comment>the letter of a liquid</comment>
        <translation>l</translation>
    </message>
    <message>
        <source>g</source>
        <comment>the letter of a gas</comment>
        <translation>g</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a temperature and its unit</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>state at %1 unknown</source>
        <translation>estado a %1 desconocido</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a state at a temperature</comment>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>velmora::StateLegend</name>
    <message>
        <source>Te&amp;mperature:</source>
        <translation>Te&amp;mperatura:</translation>
    </message>
</context>
<context>
    <name>velmora::TitlePicture</name>
    <message>
        <source>The Periodic Table of the Elements</source>
        <translation>La tabla periódica de los elementos</translation>
    </message>
</context>
<context>
    <name>velmora::YearColouring</name>
    <message>
        <source>year of discovery unknown</source>
        <translation>año de descubrimiento desconocido</translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation>conocido desde la Antigüedad</translation>
    </message>
    <message>
        <source>discovered %1</source>
        <translation>descubierto en %1</translation>
    </message>
    <message>
        <source>discovered %1, after %2</source>
        <comment>the year of discovery and the year shown</comment>
        <translation>descubierto en %1, después de %2</translation>
    </message>
    <message numerus="yes">
        <source>Elements known in %1: %n</source>
        <translation>
            <numerusform>Elementos conocidos en %1: %n</numerusform>
            <numerusform>Elementos conocidos en %1: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::YearLegend</name>
    <message>
        <source>&amp;Year:</source>
        <translation>Añ&amp;o:</translation>
    </message>
    <message>
        <source>known</source>
        <translation>conocidos</translation>
    </message>
    <message>
        <source>discovered later</source>
        <translation>descubiertos después</translation>
    </message>
    <message numerus="yes">
        <source>Elements known in %1: %n</source>
        <translation>
            <numerusform>Elementos conocidos en %1: %n</numerusform>
            <numerusform>Elementos conocidos en %1: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::chart</name>
    <message>
        <source>Transition elements</source>
        <translation>Elementos de transición</translation>
    </message>
    <message>
        <source>Inner Transition Elements</source>
        <translation>Elementos de transición interna</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantánidos</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actínidos</translation>
    </message>
</context>
<context>
    <name>velmora::describeFailure</name>
    <message>
        <source>Unknown failure</source>
        <translation>Fallo desconocido</translation>
    </message>
</context>
<context>
    <name>velmora::frmAbout</name>
    <message>
        <source>Version %1.%2%3</source>
        <translation>Versión %1.%2%3</translation>
    </message>
    <message>
        <source>Developer: %1</source>
        <translation>Desarrollador: %1</translation>
    </message>
    <message>
        <source>Translation into Espanõl and Português by:</source>
        <translation>Traducción al español y al portugués:</translation>
    </message>
    <message>
        <source>E-Mail: %1</source>
        <translation>Correo: %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Sitio web: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Acerca de Velmora</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>Icono de Velmora</translation>
    </message>
    <message>
        <source>Flag: %1</source>
        <translation>Bandera: %1</translation>
    </message>
</context>
<context>
    <name>velmora::frmColor</name>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metales</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>No metales</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Metaloides</translation>
    </message>
    <message>
        <source>Rare Gases</source>
        <translation>Gases nobles</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Choose Colors</source>
        <translation>Elegir colores</translation>
    </message>
    <message>
        <source>Choose the colour of %1</source>
        <translation>Elegir el color de %1</translation>
    </message>
    <message>
        <source>%1 colour: red %2, green %3, blue %4</source>
        <translation>Color de %1: rojo %2, verde %3, azul %4</translation>
    </message>
</context>
<context>
    <name>velmora::frmfind</name>
    <message>
        <source>Search By</source>
        <translation>Buscar por</translation>
    </message>
    <message>
        <source>&amp;Begin Search</source>
        <translation>&amp;Iniciar búsqueda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Search for an element</source>
        <translation>Buscar un elemento</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>Número atómico</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Text to search for</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Please choose a field to search by.</source>
        <translation>Elija un campo por el que buscar.</translation>
    </message>
    <message>
        <source>The element you requested was not found.</source>
        <translation>No se encontró el elemento que buscaba.</translation>
    </message>
</context>
<context>
    <name>velmora::frmgraph</name>
    <message>
        <source>Select a field to plot a graph</source>
        <translation>Elija un campo para trazar un gráfico</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>Número atómico</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Velmora Graphs</source>
        <translation>Gráficos de Velmora</translation>
    </message>
    <message>
        <source>Field to plot</source>
        <translation>Campo que trazar</translation>
    </message>
    <message>
        <source>&amp;Hide Form components</source>
        <translation>&amp;Ocultar controles</translation>
    </message>
    <message>
        <source>&amp;Unhide Form Components</source>
        <translation>&amp;Mostrar controles</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Graph Type</source>
        <translation>&amp;Tipo de gráfico</translation>
    </message>
    <message>
        <source>&amp;Line Graph</source>
        <translation>Gráfico de &amp;líneas</translation>
    </message>
    <message>
        <source>&amp;Bar Graph</source>
        <translation>Gráfico de &amp;barras</translation>
    </message>
    <message>
        <source>C&amp;opy Picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Guardar imagen...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>You have not chosen a field to plot the graph!. Please choose one.</source>
        <translation>No ha elegido ningún campo para trazar el gráfico. Elija uno, por favor.</translation>
    </message>
    <message>
        <source>The graph could not be printed: %1.</source>
        <translation>No se pudo imprimir el gráfico: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::frmmain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Graphs...</source>
        <translation>&amp;Gráficos...</translation>
    </message>
    <message>
        <source>&amp;Molecular Weight Calculator...</source>
        <translation>Calculadora de &amp;masa molecular...</translation>
    </message>
    <message>
        <source>&amp;Search for an element...</source>
        <translation>&amp;Buscar un elemento...</translation>
    </message>
    <message>
        <source>&amp;Start Slideshow...</source>
        <translation>Iniciar &amp;presentación...</translation>
    </message>
    <message>
        <source>Velmora &amp;Wallpaper</source>
        <translation>&amp;Fondo de escritorio de Velmora</translation>
    </message>
    <message>
        <source>&amp;Tabular View</source>
        <translation>&amp;Vista tabular</translation>
    </message>
    <message>
        <source>E&amp;dit Colors...</source>
        <translation>&amp;Editar colores...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contact Me</source>
        <translation>&amp;Contactar</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
    <message>
        <source>Velmora is already running.</source>
        <translation>Velmora ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Velmora cannot start: its data folder &quot;%1&quot; cannot be written (%2).</source>
        <translation>Velmora no puede iniciarse: no se puede escribir en su carpeta de datos «%1» (%2).</translation>
    </message>
    <message>
        <source>Velmora cannot start: the file &quot;%1&quot; could not be read (%2).</source>
        <translation>Velmora no puede iniciarse: no se pudo leer el archivo «%1» (%2).</translation>
    </message>
    <message>
        <source>Velmora cannot start: the file &quot;%1&quot; could not be written (%2).</source>
        <translation>Velmora no puede iniciarse: no se pudo escribir el archivo «%1» (%2).</translation>
    </message>
    <message>
        <source>Velmora cannot start: the element data in &quot;%1&quot; is damaged (element %2 has no name or symbol).</source>
        <translation>Velmora no puede iniciarse: los datos de los elementos en «%1» están dañados (el elemento %2 no tiene nombre o símbolo).</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Idioma del &amp;sistema</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Guardar imagen...</translation>
    </message>
    <message>
        <source>Export &amp;Data...</source>
        <translation>&amp;Exportar datos...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
</context>
<context>
    <name>velmora::frmmolwt</name>
    <message>
        <source>&amp;Enter the chemical formula of the compound. See Guidelines for more information.</source>
        <translation>&amp;Escriba la fórmula química del compuesto. Vea la Guía para más información.</translation>
    </message>
    <message>
        <source>Molecular Weight </source>
        <translation>Masa molecular </translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>C&amp;alcular</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Guidelines</source>
        <translation>&amp;Guía</translation>
    </message>
    <message>
        <source>Molecular Weight Calculator.</source>
        <translation>Calculadora de masa molecular</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Leído como</translation>
    </message>
    <message>
        <source>Read without regard to case</source>
        <translation>Leído sin distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Not recognised</source>
        <translation>No reconocido</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composición</translation>
    </message>
    <message>
        <source>Calculating ...</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Elements: %Ln</source>
        <translation>
            <numerusform>Elementos: %Ln</numerusform>
            <numerusform>Elementos: %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Here are the guidelines to enter the molecular formula.</source>
        <translation>Esta es la guía para escribir la fórmula molecular.</translation>
    </message>
    <message>
        <source>1) Leave a space between 2 elements.</source>
        <translation>1) Deje un espacio entre 2 elementos.</translation>
    </message>
    <message>
        <source>2) Enter the number of molecules within an element WITHOUT a space</source>
        <translation>2) Escriba el número de átomos de un elemento SIN espacio</translation>
    </message>
    <message>
        <source>For example: To calculate the molecular weight of Copper Sulphate (CuSO4), enter the formula as shown </source>
        <translation>Por ejemplo: para calcular la masa molecular del sulfato de cobre (CuSO4), escriba la fórmula así </translation>
    </message>
    <message>
        <source>Cu S O4</source>
        <translation>Cu S O4</translation>
    </message>
    <message>
        <source>You can also click on any element in the Velmora to have the symbol typed in</source>
        <translation>También puede hacer clic en cualquier elemento de la tabla de Velmora para que se escriba su símbolo</translation>
    </message>
    <message>
        <source>A formula may also be written without spaces, each symbol starting with a capital letter, with brackets and hydrates (· or *): CuSO4, Al2(SO4)3, CuSO4*5H2O</source>
        <translation>Una fórmula también puede escribirse sin espacios, con cada símbolo empezando en mayúscula, con paréntesis e hidratos (· o *): CuSO4, Al2(SO4)3, CuSO4*5H2O</translation>
    </message>
    <message>
        <source>A &quot;.&quot; is the hydrate dot where every &quot;.&quot; of a formula can be one: after two or more elements and before a symbol or a whole number and a symbol (CuSO4.5H2O, Na2CO3.10H2O). Otherwise it is a decimal point (O2.5, Fe0.95O).</source>
        <translation>Un «.» es el punto de hidrato cuando todos los «.» de la fórmula pueden serlo: tras dos o más elementos y antes de un símbolo o de un número entero y un símbolo (CuSO4.5H2O, Na2CO3.10H2O). Si no, es un punto decimal (O2.5, Fe0.95O).</translation>
    </message>
    <message>
        <source>A word between spaces that is a symbol in any case is that symbol: CO is cobalt, so carbon monoxide is C O. The calculator says when a word could have been meant otherwise.</source>
        <translation>Una palabra entre espacios que es un símbolo, en mayúsculas o minúsculas, es ese símbolo: CO es el cobalto, así que el monóxido de carbono es C O. La calculadora avisa cuando una palabra podía querer decir otra cosa.</translation>
    </message>
    <message>
        <source>Under the weight the calculator shows how it read the formula and each element&apos;s share. The weight is the exact sum, with the decimals of the atomic weights, up to seven digits.</source>
        <translation>Bajo la masa, la calculadora muestra cómo leyó la fórmula y la parte de cada elemento. La masa es la suma exacta, con los decimales de las masas atómicas, hasta siete cifras.</translation>
    </message>
</context>
<context>
    <name>velmora::frmprop</name>
    <message>
        <source>1 electron volt = 1.6 * [10 ^(-19)] Joules</source>
        <translation>1 electronvoltio = 1,6 * [10 ^(-19)] julios</translation>
    </message>
    <message>
        <source>x Kelvin (K) = (x-273)C</source>
        <translation>x kelvin (K) = (x-273) °C</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Masa atómica</translation>
    </message>
    <message>
        <source>The total mass of the pure sample of the element containing 6.023 E 23 atoms</source>
        <translation>La masa total de una muestra pura del elemento que contiene 6,023 E 23 átomos</translation>
    </message>
    <message>
        <source>1 atomic weight of the element contains 6.023*10^23 atoms</source>
        <translation>1 masa atómica del elemento contiene 6,023*10^23 átomos</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Punto de ebullición</translation>
    </message>
    <message>
        <source>The temperature at which this element undergoes a change from liquid to gaseous state.</source>
        <translation>La temperatura a la que este elemento pasa del estado líquido al gaseoso.</translation>
    </message>
    <message>
        <source>Ionisation Potential</source>
        <translation>Potencial de ionización</translation>
    </message>
    <message>
        <source>The energy required to remove an electron of the outermost orbit of an isolated atom in the gaseous state is Ionisation Potential</source>
        <translation>La energía necesaria para arrancar un electrón de la capa más externa de un átomo aislado en estado gaseoso es el potencial de ionización</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Electronegatividad</translation>
    </message>
    <message>
        <source>The tendency of an atom to attract a pair of bonded electrons towards itself is known as electronegativity</source>
        <translation>La tendencia de un átomo a atraer hacia sí un par de electrones de enlace se conoce como electronegatividad</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Radio atómico</translation>
    </message>
    <message>
        <source>1 Angstrom = 10 ^ (-10) metres.</source>
        <translation>1 angstrom = 10 ^ (-10) metros.</translation>
    </message>
    <message>
        <source>     Electronic Configuration</source>
        <translation>  Config. electrónica</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Punto de fusión</translation>
    </message>
    <message>
        <source>The temperature at which this element undergoes a change from the solid to the liquid state.</source>
        <translation>La temperatura a la que este elemento pasa del estado sólido al líquido.</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>The extent of closeness of molecules of the element is known as density. Mathematically, it is calculated as the mass/volume.</source>
        <translation>El grado de compactación de la materia del elemento se conoce como densidad. Matemáticamente, se calcula como masa/volumen.</translation>
    </message>
    <message>
        <source>Discoverer</source>
        <translation>Descubridor</translation>
    </message>
    <message>
        <source>    Year of Discovery</source>
        <translation>    Año del descubrimiento</translation>
    </message>
    <message>
        <source>2nd Ionisation Potential</source>
        <translation>2.º potencial de ionización</translation>
    </message>
    <message>
        <source>The energy required to remove the 2nd electron of the outermost orbit (After removing the first) of an isolated atom in the gaseous state is Ionisation Potential</source>
        <translation>La energía necesaria para arrancar el 2.º electrón de la capa más externa (tras arrancar el primero) de un átomo aislado en estado gaseoso es el potencial de ionización</translation>
    </message>
    <message>
        <source>&amp;Physical Properties</source>
        <translation>Propiedades &amp;físicas</translation>
    </message>
    <message>
        <source>Physical Properties</source>
        <translation>Propiedades físicas</translation>
    </message>
    <message>
        <source>P&amp;roperties and Uses</source>
        <translation>Propiedades y &amp;usos</translation>
    </message>
    <message>
        <source>Properties and Uses</source>
        <translation>Propiedades y usos</translation>
    </message>
    <message>
        <source>O&amp;ther Info</source>
        <translation>O&amp;tros datos</translation>
    </message>
    <message>
        <source>Other Information</source>
        <translation>Otros datos</translation>
    </message>
    <message>
        <source>Formerly</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Note status</source>
        <translation>Estado de la nota</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Next Element</source>
        <translation>Elemento &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous Element</source>
        <translation>Elemento &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Slideshow</source>
        <translation>&amp;Presentación</translation>
    </message>
    <message>
        <source>S&amp;top Slideshow</source>
        <translation>&amp;Detener presentación</translation>
    </message>
    <message>
        <source>&amp;Write to File</source>
        <translation>&amp;Guardar en archivo</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>former name (former symbol)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Information regarding %1 is written to %2</source>
        <translation>La información sobre %1 se ha guardado en %2</translation>
    </message>
    <message>
        <source>Information regarding %1 could not be written to %2 (%3).</source>
        <translation>No se pudo guardar la información sobre %1 en %2 (%3).</translation>
    </message>
    <message>
        <source>Enter the time (in milliseconds) for which you would like to view the properties of each element</source>
        <translation>Escriba el tiempo (en milisegundos) durante el que desea ver las propiedades de cada elemento</translation>
    </message>
    <message>
        <source>Elemental Properties for %1 (slideshow)</source>
        <translation>Propiedades del elemento: %1 (presentación)</translation>
    </message>
    <message>
        <source>Elemental Properties for %1</source>
        <translation>Propiedades del elemento: %1</translation>
    </message>
    <message>
        <source>%1, formerly %2</source>
        <comment>current name, former name</comment>
        <translation>%1, antes %2</translation>
    </message>
    <message>
        <source>x degrees Celsius (°C) = (x + 273.15) K</source>
        <translation>x grados Celsius (°C) = (x + 273,15) K</translation>
    </message>
    <message>
        <source>x degrees Fahrenheit (°F) = (x - 32) × 5/9 °C = (x + 459.67) × 5/9 K</source>
        <translation>x grados Fahrenheit (°F) = (x - 32) × 5/9 °C = (x + 459,67) × 5/9 K</translation>
    </message>
</context>
<context>
    <name>velmora::notes</name>
    <message>
        <source>Enter custom data here</source>
        <translation>Escriba aquí sus propias notas</translation>
    </message>
</context>
<context>
    <name>velmora::savePreference</name>
    <message>
        <source>Velmora cannot write its preferences file &quot;%1&quot;. Your choices hold until Velmora ends, but the next start will not remember them.</source>
        <translation>Velmora no puede escribir su archivo de preferencias «%1». Sus elecciones valen hasta que Velmora termine, pero el próximo inicio no las recordará.</translation>
    </message>
</context>
<context>
    <name>velmora::units</name>
    <message>
        <source>g/mole</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Angstroms</source>
        <translation>Å</translation>
    </message>
</context>
</TS>
